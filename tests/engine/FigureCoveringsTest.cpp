// SPDX-License-Identifier: GPL-3.0-or-later
// Every covering the covering search finds for the default puzzle's figures solves the
// figure, and no arrangement near a figure is solved unless it snaps onto an exact covering.
#include "CoveringPixels.h"
#include "CoveringSearch.h"
#include "FigureText.h"
#include "FileIo.h"
#include "ShownFigure.h"
#include "SolutionCheck.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace quadrel {
namespace {

using testing::CoveringPixels;
using testing::MovedWithin;
using testing::ShownFigure;

constexpr std::string_view CoveringMark = " / covering ";

struct Covering {
    std::string figureName;
    TFigure figure;
    std::string name;
    TFigure tiles;
    friend void PrintTo(const Covering& value, std::ostream* out) { *out << value.name; }
};

std::vector<Covering> LoadCoverings()
{
    const std::string file = std::string(QUADREL_TEST_DATA) + "/figure-coverings.figures";
    const std::vector<std::uint8_t> bytes = ReadWholeFile(file);
    const ParseResult parsed
        = ParseFigureTexts({ { file, std::string(bytes.begin(), bytes.end()) } });
    EXPECT_TRUE(parsed.Errors.empty()) << file;
    std::map<std::string, TFigure> records;
    std::vector<Covering> coverings;
    for (const NamedFigure& figure : parsed.Collection.Figures) {
        const std::size_t mark = figure.Name.find(CoveringMark);
        if (mark == std::string::npos) {
            records[figure.Name] = figure.Places;
            continue;
        }
        const std::string figureName = figure.Name.substr(0, mark);
        EXPECT_TRUE(records.contains(figureName)) << figure.Name << " comes before its figure";
        coverings.push_back({ figureName, records[figureName], figure.Name, figure.Places });
    }
    return coverings;
}

const std::vector<Covering>& Coverings()
{
    static const std::vector<Covering> coverings = LoadCoverings();
    return coverings;
}

std::string TestName(const ::testing::TestParamInfo<Covering>& info)
{
    std::string name;
    for (const char c : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class FigureCoverings : public ::testing::TestWithParam<Covering> { };

TEST_P(FigureCoverings, EachSolvesItsFigure)
{
    const Covering& c = GetParam();
    ShownFigure game(c.figure);
    EXPECT_TRUE(CoveringPixels(c.figure).CoveredExactlyBy(c.tiles));
    ASSERT_TRUE(game.Release(c.tiles));
    EXPECT_TRUE(CoveringPixels(c.figure).CoveredExactlyBy(game.TilePlaces()));
    if (!game.MatchesRecord) {
        EXPECT_TRUE(MovedWithin(game.Released, game.TilePlaces(), game.SnapTolerance));
    }
}

INSTANTIATE_TEST_SUITE_P(
    DefaultPuzzle, FigureCoverings, ::testing::ValuesIn(Coverings()), TestName);

TEST(FigureCoveringsTable, HoldsTheFiguresWithSeveralCoverings)
{
    std::map<std::string, int> perFigure;
    for (const Covering& c : Coverings())
        ++perFigure[c.figureName];
    for (const auto& [figure, count] : perFigure)
        EXPECT_GE(count, 2) << figure;
    EXPECT_GE(perFigure["Long Rectangle"], 2);
}

int TriesFromEnvironment(int fallback)
{
    const char* text = std::getenv("QUADREL_COVERING_TRIES");
    return text == nullptr ? fallback : std::max(1, std::atoi(text));
}

// Random arrangements near the coverings: some tiles a little off, some too far, now and
// then one turned. Whatever the check accepts must be an exact covering reached by moving
// each tile less than the tolerance; what lies within a few pixels of one must be accepted.
// QUADREL_COVERING_TRIES sets the number of tries (a million for a long run).
TEST(FigureCoveringsProperty, AcceptsOnlyWhatSnapsOntoAnExactCovering)
{
    // Each covering of the table laid exactly, as the check snaps it.
    struct ExactCovering {
        const Covering* covering;
        TFigure tiles;
    };
    std::vector<ExactCovering> exact;
    for (const Covering& c : Coverings()) {
        const std::optional<TFigure> tiles = FindCovering(c.figure, c.tiles, DefaultSnapTolerance);
        ASSERT_TRUE(tiles) << c.name;
        ASSERT_TRUE(CoveringPixels(c.figure).CoveredExactlyBy(*tiles)) << c.name;
        exact.push_back({ &c, *tiles });
    }

    std::mt19937 random(20261213);
    const auto uniform
        = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int tries = TriesFromEnvironment(2000);
    int accepted = 0;
    int refused = 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const ExactCovering& base
            = exact[static_cast<std::size_t>(uniform(0, static_cast<int>(exact.size()) - 1))];
        const Covering& c = *base.covering;
        const bool close = uniform(0, 3) == 0; // every tile within two pixels, none turned
        TFigure tiles = base.tiles;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const int reach = close ? 2 : (uniform(0, 2) == 0 ? 9 : 4);
            tiles[i].X += uniform(-reach, reach);
            tiles[i].Y += uniform(-reach, reach);
        }
        if (!close && uniform(0, 9) == 0) {
            TTilePlace& turned = tiles[static_cast<std::size_t>(uniform(0, TileCount - 1))];
            const int shape = TileShapeIndex[static_cast<std::size_t>(&turned - tiles.data())];
            turned.Angle = static_cast<std::int16_t>(
                turned.Angle == MaxAngle[static_cast<std::size_t>(shape)]
                    ? 0
                    : turned.Angle + AngleStep);
        }
        ShownFigure game(c.figure);
        const bool solved = game.Release(tiles, uniform(60, 240), uniform(60, 200));
        if (close) {
            ASSERT_TRUE(solved) << c.name << ", try " << attempt;
        }
        if (!solved) {
            ++refused;
            continue;
        }
        ++accepted;
        ASSERT_TRUE(CoveringPixels(c.figure).CoveredExactlyBy(game.TilePlaces()))
            << c.name << ", try " << attempt;
        if (!game.MatchesRecord) {
            ASSERT_TRUE(MovedWithin(game.Released, game.TilePlaces(), game.SnapTolerance))
                << c.name << ", try " << attempt;
        }
    }
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace quadrel
