// SPDX-License-Identifier: GPL-3.0-or-later
// The coverings table the tool writes: only figures with several coverings, each followed by
// every one of them, all exact to the pixel.
#include "../engine/TemporaryFolder.h"
#include "CoveringPixels.h"
#include "FigureText.h"
#include "ToolProcess.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace quadrel {
namespace {

using testing::CoveringPixels;
using testing::RunFiguresTool;
using testing::TemporaryFolder;
using testing::WriteBytes;

// The Sawtooth has one covering, the starting square eight.
const std::string TwoFigures = R"(figure Sawtooth
    small-triangle-1    0    0   90
    small-triangle-2   64  128   90
    large-triangle-1    0  128  315
    large-triangle-2   64  192  315
    small-square        0   32    0
    large-square        0  192   45
    parallelogram       0   64    0
figure Square
    small-triangle-1    0    0    0
    small-triangle-2   64    0    0
    large-triangle-1    0   64  315
    large-triangle-2   64    0   45
    small-square       32    0    0
    large-square       64   64   45
    parallelogram       0    0    0
)";

TEST(CoveringsCommand, ListWritesEachCoveringOfTheFiguresThatHaveSeveral)
{
    TemporaryFolder folder;
    const std::string text = folder.File("two.figures");
    WriteBytes(
        text, { reinterpret_cast<const std::uint8_t*>(TwoFigures.data()), TwoFigures.size() });

    // Without --list, each figure gets one tab-separated line: its number, its covering count and
    // its name.
    const auto counted = RunFiguresTool("coverings " + text);
    ASSERT_EQ(counted.status, 0) << counted.errors;
    ASSERT_EQ(counted.output, "1\t1\tSawtooth\n2\t8\tSquare\n");

    // With --list the output is itself figure text. Sawtooth, having a single covering, is left
    // out, so only Square and its eight coverings appear.
    const auto listed = RunFiguresTool("coverings " + text + " --list");
    ASSERT_EQ(listed.status, 0) << listed.errors;
    // The listing is parsed back as if read from a file named "table", so a malformed listing
    // shows up as parse errors.
    const ParseResult table = ParseFigureTexts({ { "table", listed.output } });
    ASSERT_TRUE(table.Errors.empty()) << listed.output;
    const std::vector<NamedFigure>& figures = table.Collection.Figures;
    ASSERT_EQ(figures.size(), 1u + 8u);
    EXPECT_EQ(figures[0].Name, "Square");
    // Every listed covering is checked against the pixels of the first listed figure, the Square
    // itself.
    const CoveringPixels square(figures[0].Places);
    for (std::size_t number = 1; number < figures.size(); ++number) {
        // Coverings are numbered from 1 in the order listed, after the figure's own name.
        EXPECT_EQ(figures[number].Name, "Square / covering " + std::to_string(number));
        EXPECT_TRUE(square.CoveredExactlyBy(figures[number].Places)) << figures[number].Name;
    }
}

// Both orders of the two flags are refused with usage status 2.
TEST(CoveringsCommand, ListAndCheckAreNotAskedTogether)
{
    EXPECT_EQ(RunFiguresTool("coverings x.figures --list --check").status, 2);
    EXPECT_EQ(RunFiguresTool("coverings x.figures --check --list").status, 2);
}

// An outline drawn by its corners: its count, a covering that lies on it exactly, and none
// for an outline the tiles cannot make.
TEST(CoveringsCommand, CountsOutlinesDrawnByTheirCorners)
{
    // Each --outline becomes one figure, numbered in the order given. A line holds the number, the
    // count, one covering's seven places and then the corners.
    const auto counted = RunFiguresTool(
        "coverings --outline '0,0 128,0 128,128 0,128' --outline '0,0 512,0 512,32 0,32'");
    ASSERT_EQ(counted.status, 0) << counted.errors;
    const std::size_t end = counted.output.find('\n');
    const std::string first = counted.output.substr(0, end);
    // Because the first line starts with these four characters, substr(4) begins at the first
    // place.
    ASSERT_EQ(first.substr(0, 4), "1\t8\t") << counted.output;
    ASSERT_TRUE(first.ends_with("\t0,0 128,0 128,128 0,128")) << counted.output;
    TFigure covering {};
    std::istringstream places(first.substr(4));
    for (TTilePlace& place : covering) {
        char comma = 0;
        int angle = 0;
        // Each place is read as X, comma, Y, comma, angle; whitespace between places is skipped by
        // the stream. The angle goes through an int before being narrowed to the 16-bit field.
        places >> place.X >> comma >> place.Y >> comma >> angle;
        place.Angle = static_cast<std::int16_t>(angle);
    }
    EXPECT_TRUE(CoveringPixels(HomeFigure).CoveredExactlyBy(covering)) << first;
    // The 512 by 32 strip has no covering, so its count is 0 and "-" stands where the places would
    // be.
    EXPECT_EQ(counted.output.substr(end + 1), "2\t0\t-\t0,0 512,0 512,32 0,32\n");
}

TEST(CoveringsCommand, RefusesOutlinesWithTextsOrWithoutThreeCorners)
{
    // An outline cannot be mixed with figure files or with --list, and needs at least three
    // whole-number pairs; each case is a usage error.
    for (const char* arguments : { "coverings x.figures --outline '0,0 64,0 0,64'",
             "coverings --outline '0,0 64,0 0,64' --list", "coverings --outline '0,0 64,0'",
             "coverings --outline '0,0 64,x 0,64'", "coverings --outline" })
        EXPECT_EQ(RunFiguresTool(arguments).status, 2) << arguments;
}

} // namespace
} // namespace quadrel
