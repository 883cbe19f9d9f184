// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureNames.h"

#include <gtest/gtest.h>

namespace quadrel {
namespace {

// One table row: the text of a names file, how many figures the puzzle holds, and the names the
// parse must give, where std::nullopt means the file must be rejected; PrintTo makes a failing row
// print only its name.
struct NamesCase {
    const char* name;
    std::string text;
    int figureCount;
    std::optional<std::vector<FigureName>> expected;
    friend void PrintTo(const NamesCase& value, std::ostream* out) { *out << value.name; }
};

class NamesFile : public ::testing::TestWithParam<NamesCase> { };

TEST_P(NamesFile, ReadsOneLinePerFigure)
{
    const NamesCase& c = GetParam();
    // The figure count comes from the puzzle, not from the names file, so the parse can check that
    // the line count matches it.
    const FigureNamesParse parse = ParseFigureNames(c.text, c.figureCount);
    EXPECT_EQ(parse.Names, c.expected);
    // A problem message appears exactly when no names come back, so success and an empty message
    // must agree.
    EXPECT_EQ(parse.Problem.empty(), c.expected.has_value());
}

using Names = std::vector<FigureName>;

// A trailing newline does not start another line, but an empty line between two others is a figure
// with empty fields; an unreadable or negative number reads as 0, and a leading UTF-8 byte order
// mark and a CR before the LF are dropped; an empty file holds zero lines, so it matches only a
// puzzle of zero figures.
INSTANTIATE_TEST_SUITE_P(Cases, NamesFile,
    ::testing::Values(
        NamesCase { "AllFourFields", "Animals\tCat\t3\t12\nBoats\tSail boat\t1\t0\n", 2,
            Names { { "Animals", "Cat", 3, 12 }, { "Boats", "Sail boat", 1, 0 } } },
        NamesCase { "SeriesAndNameOnly", "Animals\tCat\nAnimals\tDog", 2,
            Names { { "Animals", "Cat", 0, 0 }, { "Animals", "Dog", 0, 0 } } },
        NamesCase { "WindowsLineEndsAndAByteOrderMark",
            "\xEF\xBB\xBF"
            "A\tB\t2\t5\r\n",
            1, Names { { "A", "B", 2, 5 } } },
        NamesCase { "Utf8Names", "Tiere\tK\xC3\xA4tzchen\n", 1,
            Names { { "Tiere", "K\xC3\xA4tzchen", 0, 0 } } },
        NamesCase { "UnreadableNumbersCountAsNotGiven", "A\tB\thard\t-4\n", 1,
            Names { { "A", "B", 0, 0 } } },
        NamesCase { "AnEmptyLineIsAFigureWithoutName", "A\tB\n\nC\tD\n", 3,
            Names { { "A", "B", 0, 0 }, {}, { "C", "D", 0, 0 } } },
        NamesCase { "TooFewLines", "A\tB\n", 2, std::nullopt },
        NamesCase { "TooManyLines", "A\tB\nC\tD\nE\tF\n", 2, std::nullopt },
        NamesCase { "EmptyFileForAnEmptyPuzzle", "", 0, Names {} },
        NamesCase { "EmptyFileForOneFigure", "", 1, std::nullopt }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Only the last extension is replaced: "my.birds.pzl" becomes "my.birds.names", and the folder
// stays as it is.
TEST(NamesFile, LiesBesideThePuzzle)
{
    EXPECT_EQ(FigureNamesPath("/opt/game/quadrel.dat"), "/opt/game/quadrel.names");
    EXPECT_EQ(FigureNamesPath("/home/p/Duvarar/my.birds.pzl"), "/home/p/Duvarar/my.birds.names");
}

} // namespace
} // namespace quadrel
