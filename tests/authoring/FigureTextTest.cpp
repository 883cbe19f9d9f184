// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureText.h"

#include <gtest/gtest.h>
#include <random>

namespace quadrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The starting square, tile by tile; lines 2 to 8 of a text that starts with a figure line.
const std::string SquarePlaces = R"(    small-triangle-1    0    0    0
    small-triangle-2   64    0    0
    large-triangle-1    0   64  315
    large-triangle-2   64    0   45
    small-square       32    0    0
    large-square       64   64   45
    parallelogram       0    0    0
)";

// Encodes one figure into a buffer of FigureSize bytes, the bytes BuildPuzzle gives a one-figure
// collection.
Bytes Encoded(const TFigure& figure)
{
    Bytes bytes(FigureSize);
    EncodeFigure(figure, std::span<std::uint8_t, FigureSize>(bytes.data(), FigureSize));
    return bytes;
}

// Parses a single text under a file name, by default "shapes.figures"; errors and places report
// that name.
ParseResult Parse(const std::string& text, const std::string& file = "shapes.figures")
{
    return ParseFigureTexts({ { file, text } });
}

TEST(FigureText, SquareBuildsTheHomeFigureRecord)
{
    const ParseResult result = Parse("figure Square\n" + SquarePlaces);
    // The message after an assertion is built only when it fails, so front() is read only when
    // there is an error.
    ASSERT_TRUE(result.Errors.empty()) << result.Errors.front().Message;
    ASSERT_EQ(result.Collection.Figures.size(), 1u);
    EXPECT_EQ(result.Collection.Figures[0].Name, "Square");
    EXPECT_EQ(Describe(result.Collection.Figures[0].Where), "shapes.figures:1");
    // A one-figure collection builds exactly one encoded record of the home figure.
    EXPECT_EQ(BuildPuzzle(result.Collection), Encoded(HomeFigure));
}

TEST(FigureText, TilesByNumberInAnyOrderWithCommentsAndWindowsLineEnds)
{
    // Comments, blank lines, CRLF endings, a name with inner spaces followed by a comment, tiles
    // by number in reverse order, and a last line without a newline.
    const std::string text = "# simple shapes\r\n"
                             "\r\n"
                             "figure   The square, again   # a name may hold spaces\r\n"
                             "  6 0 0 0\r\n  5 64 64 45\r\n  4 32 0 0\r\n  3 64 0 45\r\n"
                             "  2 0 64 315\r\n  1 64 0 0\r\n  0 0 0 0";
    const ParseResult result = Parse(text);
    ASSERT_TRUE(result.Errors.empty()) << result.Errors.front().Message;
    EXPECT_EQ(result.Collection.Figures[0].Name, "The square, again");
    EXPECT_EQ(result.Collection.Figures[0].Places, HomeFigure);
}

TEST(FigureText, KeptAnglesAndNegativeValuesAreStoredAsGiven)
{
    std::string places = SquarePlaces;
    // Tile 3's angle 45 becomes "90!". The mark keeps an angle the tile could not otherwise take.
    places.replace(places.find("45\n    small-square"), 2, "90!"); // tile 3 at 90
    // The 12 characters of tile 4's values become negative coordinates and the kept angle 65535.
    places.replace(places.find("32    0    0"), 12, "-5 -7 65535!"); // tile 4
    const ParseResult result = Parse("figure Odd\n" + places);
    ASSERT_TRUE(result.Errors.empty()) << result.Errors.front().Message;
    const TFigure& figure = result.Collection.Figures[0].Places;
    EXPECT_EQ(figure[3].Angle, 90);
    // 65535 fits the 16-bit angle only as -1.
    EXPECT_EQ(figure[4], (TTilePlace { -5, -7, -1 }));
}

// Any bytes at all come back from text unchanged: odd angles, huge and negative
// coordinates, a partial record at the end.
TEST(FigureText, AnyPuzzleRoundTripsThroughText)
{
    // A fixed seed gives the same bytes on every run.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    // The sizes lie around whole 70-byte records: empty, a partial record alone, exactly one
    // record, records with a partial tail, and seven records plus 3 bytes.
    for (const std::size_t size : { 0u, 1u, 69u, 70u, 75u, 139u, 700u, 7 * 70u + 3 }) {
        Bytes bytes(size);
        for (std::uint8_t& value : bytes)
            value = static_cast<std::uint8_t>(byte(random));
        const std::string text = WriteFigureText(CollectionFromPuzzle(bytes), "from random.pzl");
        const ParseResult result = Parse(text);
        ASSERT_TRUE(result.Errors.empty()) << size << ": " << result.Errors.front().Message << "\n"
                                           << text;
        // Whatever the bytes meant, the text parsed back must build them exactly.
        EXPECT_EQ(BuildPuzzle(result.Collection), bytes) << text;
    }
}

TEST(FigureText, PuzzleFiguresAreNamedAsTheStatusBarCountsThem)
{
    Bytes bytes = Encoded(HomeFigure);
    // The record is appended to itself, giving two identical figures.
    bytes.insert(bytes.end(), bytes.begin(), bytes.end());
    const std::string text = WriteFigureText(CollectionFromPuzzle(bytes));
    // Puzzle figures are named "Figure n", tiles are written by name in aligned columns, and
    // figures are separated by a blank line.
    EXPECT_EQ(text, "figure Figure 1\n" + SquarePlaces + "\nfigure Figure 2\n" + SquarePlaces);
}

TEST(FigureText, SeveralFilesMakeOneCollection)
{
    const ParseResult result = ParseFigureTexts({ { "a.figures", "figure One\n" + SquarePlaces },
        { "b.figures", "figure Two\n" + SquarePlaces } });
    ASSERT_TRUE(result.Errors.empty());
    ASSERT_EQ(result.Collection.Figures.size(), 2u);
    EXPECT_EQ(Describe(result.Collection.Figures[1].Where), "b.figures:1");
    // Files join into one collection in the order given, each figure keeping its own file and
    // line.
    EXPECT_EQ(BuildPuzzle(result.Collection).size(), 2 * FigureSize);
}

TEST(FigureText, SeriesAndMeasuresBelongToTheFiguresAfterThemAndComeBackAsText)
{
    // A series applies to the figures after it until the next series, but not across files: Three,
    // first in b.figures, has none. Difficulty and coverings lines belong to the current figure,
    // even after its places, and stay 0 when absent.
    const ParseResult result
        = ParseFigureTexts({ { "a.figures",
                                 "series Simple shapes\nfigure One\n"
                                 "    difficulty 12\n    coverings 3\n"
                                     + SquarePlaces + "figure Two\n" + SquarePlaces },
            { "b.figures",
                "figure Three\n" + SquarePlaces + "series Animals\nfigure Four\n" + SquarePlaces
                    + "coverings 1\n" } });
    ASSERT_TRUE(result.Errors.empty()) << result.Errors.front().Message;
    const auto& figures = result.Collection.Figures;
    ASSERT_EQ(figures.size(), 4u);
    struct Expected {
        std::string series;
        int difficulty;
        int coverings;
    };
    const Expected expected[] = { { "Simple shapes", 12, 3 }, { "Simple shapes", 0, 0 },
        { "", 0, 0 }, { "Animals", 0, 1 } };
    for (std::size_t i = 0; i < figures.size(); ++i) {
        EXPECT_EQ(figures[i].Series, expected[i].series) << figures[i].Name;
        EXPECT_EQ(figures[i].Difficulty, expected[i].difficulty) << figures[i].Name;
        EXPECT_EQ(figures[i].Coverings, expected[i].coverings) << figures[i].Name;
    }

    FigureCollection firstFile;
    firstFile.Figures = { figures[0], figures[1] };
    // Writing the first two figures and parsing them again must keep series, difficulty and
    // coverings.
    const ParseResult again = Parse(WriteFigureText(firstFile));
    ASSERT_TRUE(again.Errors.empty()) << again.Errors.front().Message;
    ASSERT_EQ(again.Collection.Figures.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(again.Collection.Figures[i].Series, figures[i].Series);
        EXPECT_EQ(again.Collection.Figures[i].Difficulty, figures[i].Difficulty);
        EXPECT_EQ(again.Collection.Figures[i].Coverings, figures[i].Coverings);
    }
}

struct MalformedCase {
    const char* name;
    std::string text;
    // The 1-based line of the first error in the text.
    int line;
    std::string message; // a part of the first error's message
    friend void PrintTo(const MalformedCase& value, std::ostream* out) { *out << value.name; }
};

class MalformedText : public ::testing::TestWithParam<MalformedCase> { };

TEST_P(MalformedText, IsReportedWithItsLine)
{
    // Only the first error is checked; it must carry the default file name and the expected line.
    const MalformedCase& c = GetParam();
    const ParseResult result = Parse(c.text);
    ASSERT_FALSE(result.Errors.empty());
    EXPECT_EQ(result.Errors.front().Where.File, "shapes.figures");
    EXPECT_EQ(result.Errors.front().Where.Line, c.line);
    EXPECT_NE(result.Errors.front().Message.find(c.message), std::string::npos)
        << result.Errors.front().Message;
}

// The square with one of its lines (1 to 7) replaced.
std::string SquareWith(int placeLine, const std::string& replacement)
{
    std::string places = SquarePlaces;
    std::size_t start = 0;
    for (int i = 1; i < placeLine; ++i)
        start = places.find('\n', start) + 1;
    places.replace(start, places.find('\n', start) - start, replacement);
    return "figure Square\n" + places;
}

// Tiles by number go only from 0 to 6, and a kept angle must fit 16 bits. A figure missing a tile
// is reported at its figure line. The duplicate's figure line is 9: 1 + 7 tiles + 1. A whole
// record of trailing bytes is refused, as is a figure after trailing bytes.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedText,
    ::testing::Values(MalformedCase { "UnknownTile", SquareWith(2, "small-triangle-3 64 0 0"), 3,
                          "unknown tile \"small-triangle-3\"" },
        MalformedCase { "TileNumberOutOfRange", SquareWith(7, "7 0 0 0"), 8, "unknown tile \"7\"" },
        MalformedCase {
            "AngleNotANumber", SquareWith(5, "small-square 32 0 zero"), 6, "bad angle \"zero\"" },
        MalformedCase { "AngleTheTileCannotTake", SquareWith(5, "small-square 32 0 90"), 6,
            "bad angle 90: small-square stands at 0, 45" },
        MalformedCase { "AngleBetweenSteps", SquareWith(1, "small-triangle-1 0 0 30"), 2,
            "stands at 0, 45, 90, 135, 180, 225, 270, 315" },
        MalformedCase { "KeptAngleBeyondSixteenBits", SquareWith(7, "parallelogram 0 0 65536!"), 8,
            "bad angle \"65536!\"" },
        MalformedCase { "MissingX", SquareWith(4, "large-triangle-2"), 5, "missing X" },
        MalformedCase { "MissingY", SquareWith(4, "large-triangle-2 64"), 5, "missing Y" },
        MalformedCase {
            "MissingAngle", SquareWith(4, "large-triangle-2 64 0"), 5, "missing angle" },
        MalformedCase { "ExtraField", SquareWith(4, "large-triangle-2 64 0 45 9"), 5,
            "unexpected \"9\" after the angle" },
        MalformedCase {
            "FractionalX", SquareWith(6, "large-square 64.5 64 45"), 7, "bad X \"64.5\"" },
        MalformedCase { "YBeyondThirtyTwoBits", SquareWith(6, "large-square 64 3000000000 45"), 7,
            "Y 3000000000 does not fit" },
        MalformedCase { "TilePlacedTwice", SquareWith(2, "small-triangle-1 64 0 0"), 3,
            "small-triangle-1 is placed twice (first on line 2)" },
        MalformedCase { "MissingTile",
            "figure Square\n" + SquarePlaces.substr(0, SquarePlaces.rfind("    parallelogram")), 1,
            "figure \"Square\" has no place for parallelogram" },
        MalformedCase { "DuplicateName",
            "figure Square\n" + SquarePlaces + "figure Square\n" + SquarePlaces, 9,
            "duplicate name \"Square\": the figure at shapes.figures:1" },
        MalformedCase { "FigureWithoutName", "figure   # nameless\n" + SquarePlaces, 1,
            "a figure without a name" },
        MalformedCase { "PlaceBeforeAnyFigure", SquarePlaces, 1, "a place outside a figure" },
        MalformedCase { "TrailingByteNotHex",
            "figure Square\n" + SquarePlaces + "trailing-bytes 01 zz\n", 9, "bad byte \"zz\"" },
        MalformedCase { "TrailingBytesAWholeRecord",
            "trailing-bytes" +
                [] {
                    // FigureSize bytes of " 00", one whole record, one more than trailing bytes
                    // may hold.
                    std::string bytes;
                    for (std::size_t i = 0; i < FigureSize; ++i)
                        bytes += " 00";
                    return bytes;
                }(),
            1, "trailing bytes are 1 to 69 bytes" },
        MalformedCase { "SeriesWithoutName", "series  # none\nfigure Square\n" + SquarePlaces, 1,
            "a series without a name" },
        MalformedCase { "DifficultyOutsideAFigure", "difficulty 3\nfigure Square\n" + SquarePlaces,
            1, "difficulty outside a figure" },
        MalformedCase { "NegativeDifficulty", "figure Square\ndifficulty -1\n" + SquarePlaces, 2,
            "bad difficulty" },
        MalformedCase { "CoveringsNotANumber", "figure Square\ncoverings many\n" + SquarePlaces, 2,
            "bad coverings" },
        MalformedCase { "CoveringsWithTwoNumbers", "figure Square\ncoverings 1 2\n" + SquarePlaces,
            2, "bad coverings" },
        MalformedCase { "FigureAfterTrailingBytes",
            "trailing-bytes 01\nfigure Square\n" + SquarePlaces, 2,
            "a figure after the trailing bytes of shapes.figures:1" }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FigureText, EveryErrorIsReportedNotJustTheFirst)
{
    const std::string text = SquareWith(2, "small-triangle-2 64 0 30") + "figure Square\n"
        + SquarePlaces.substr(0, SquarePlaces.find("    small-square"));
    const ParseResult result = Parse(text);
    // Parsing continues past errors. The tile with the bad angle is not also reported missing, and
    // the three missing tiles share one message.
    ASSERT_EQ(result.Errors.size(), 3u);
    EXPECT_EQ(result.Errors[0].Where.Line, 3); // the angle
    EXPECT_EQ(result.Errors[1].Where.Line, 9); // the name
    EXPECT_NE(
        result.Errors[2].Message.find("no place for small-square, large-square, parallelogram"),
        std::string::npos);
}

TEST(FigureText, NamesMustDifferAcrossFilesAndTrailingBytesComeLast)
{
    const ParseResult result
        = ParseFigureTexts({ { "a.figures", "figure One\n" + SquarePlaces + "trailing-bytes 05\n" },
            { "b.figures", "figure One\n" + SquarePlaces } });
    // Trailing bytes must end the whole collection, not just their own file. The same figure line
    // gives both errors, the trailing-bytes error first.
    ASSERT_EQ(result.Errors.size(), 2u);
    EXPECT_EQ(Describe(result.Errors[0].Where), "b.figures:1");
    EXPECT_NE(result.Errors[0].Message.find("after the trailing bytes of a.figures:9"),
        std::string::npos);
    EXPECT_NE(result.Errors[1].Message.find("duplicate name \"One\": the figure at a.figures:1"),
        std::string::npos);
}

} // namespace
} // namespace quadrel
