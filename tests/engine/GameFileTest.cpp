// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quadrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the characters of tail as bytes, to build a game file from an index and a path.
Bytes Concat(Bytes head, const std::string& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

struct ParseCase {
    const char* name;
    Bytes bytes;
    std::int32_t expectedIndex;
    std::string expectedPath;
    friend void PrintTo(const ParseCase& value, std::ostream* out) { *out << value.name; }
};

class GameFileParse : public ::testing::TestWithParam<ParseCase> { };

// The first four bytes are the figure index, lowest byte first; a shorter file gives only the
// bytes present, so 05 01 reads as 0x105; what follows, up to the first NUL or the end, is the
// puzzle path.
TEST_P(GameFileParse, NeverReadsPastTheEnd)
{
    const ParseCase& c = GetParam();
    const GameRecord game = ParseGameFile(c.bytes);
    EXPECT_EQ(game.FigureIndex, c.expectedIndex);
    EXPECT_EQ(game.PuzzlePath, c.expectedPath);
}

// A path of over 5000 characters shows that the path length has no fixed limit.
const std::string LongPath = "/home/player/" + std::string(5000, 'p') + ".pzl";

INSTANTIATE_TEST_SUITE_P(Cases, GameFileParse,
    ::testing::Values(ParseCase { "Empty", {}, 0, "" }, ParseCase { "OneByte", { 0x05 }, 5, "" },
        ParseCase { "TwoBytes", { 0x05, 0x01 }, 0x105, "" },
        ParseCase { "ThreeBytes", { 0x05, 0x01, 0x02 }, 0x20105, "" },
        ParseCase { "IndexWithoutPathOrNul", { 0x02, 0, 0, 0 }, 2, "" },
        ParseCase { "DefaultPuzzle", { 0x03, 0, 0, 0, 0 }, 3, "" },
        ParseCase { "NegativeIndex", { 0xFF, 0xFF, 0xFF, 0xFF, 0 }, -1, "" },
        ParseCase {
            "PathWithoutNulEndsWithTheFile", Concat({ 2, 0, 0, 0 }, "/a/b.pzl"), 2, "/a/b.pzl" },
        ParseCase {
            "PathEndsAtTheFirstNul", Concat({ 2, 0, 0, 0 }, std::string("/a\0/b\0", 6)), 2, "/a" },
        ParseCase { "LongPath", Concat(Concat({ 7, 0, 0, 0 }, LongPath), std::string(1, '\0')), 7,
            LongPath }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(GameFileBuild, DefaultPuzzleIsFiveBytes)
{
    // Index 0 is written as four zero bytes and the empty path as one terminating NUL, five bytes
    // in all.
    EXPECT_EQ(BuildGameFile({ 0, "" }), (Bytes { 0, 0, 0, 0, 0 }));
}

TEST(GameFileBuild, ThirdFigureOfAPuzzleFile)
{
    const std::string path = "/home/player/Duvarar/Birds.pzl";
    // Index 2 as 02 00 00 00, then the path, then one NUL.
    const Bytes expected = Concat(Concat({ 0x02, 0, 0, 0 }, path), std::string(1, '\0'));
    EXPECT_EQ(BuildGameFile({ 2, path }), expected);
    const GameRecord back = ParseGameFile(expected);
    EXPECT_EQ(back.FigureIndex, 2);
    EXPECT_EQ(back.PuzzlePath, path);
}

TEST(GameFileBuild, NegativeIndexRoundTrips)
{
    const Bytes bytes = BuildGameFile({ -70000, "x" });
    // -70000 in two's complement is 0xFFFEEE90, written lowest byte first as 90 EE FE FF, then 'x'
    // and its NUL.
    EXPECT_EQ(bytes, (Bytes { 0x90, 0xEE, 0xFE, 0xFF, 'x', 0 }));
    EXPECT_EQ(ParseGameFile(bytes).FigureIndex, -70000);
}

} // namespace
} // namespace quadrel
