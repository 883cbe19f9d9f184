// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bitmap.h"
#include "ToolProcess.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace quadrel;

namespace {

// Expectations for one written bitmap: its size and how many pixels are exactly black, exactly
// TileColor and exactly TransparentColor.
struct Written {
    int width;
    int height;
    int black;
    int yellow;
    int silver;
};

// files maps each file name to its expectation. A std::map iterates in sorted key order ("0.bmp",
// "1.bmp", "10.bmp", …), which is the same order std::sort gives the directory listing, so the two
// name lists can be compared directly.
struct ToolCase {
    const char* name;
    std::string arguments; // after "tiles OUTDIR"
    std::map<std::string, Written> files;
    friend void PrintTo(const ToolCase& value, std::ostream* os) { *os << value.name; }
};

// Turning moves pixels but never changes how many there are of each colour.
const Written SmallTriangle { 65, 33, 128, 961, 1056 };
const Written SmallTriangle45 { 46, 46, 135, 946, 1035 };
const Written LargeTriangle { 91, 46, 180, 1936, 2070 };
const Written LargeTriangle45 { 65, 65, 192, 1953, 2080 };
const Written Parallelogram { 65, 129, 256, 3969, 4160 };
const Written Parallelogram45 { 136, 46, 270, 3916, 2070 };

// A quarter turn swaps width and height, and by the rule above leaves all three colour counts as
// they were.
Written Turned(Written image)
{
    std::swap(image.width, image.height);
    return image;
}

// Each case lists every file the folder must hold after the run and no others. With --angle 90
// only files 0, 1 and 4 are expected, with 180 only 0 and 1, and with 135 only 10, 11 and 14.
const ToolCase ToolCases[] = {
    { "AsDrawn", "",
        { { "0.bmp", SmallTriangle }, { "1.bmp", LargeTriangle },
            { "2.bmp", { 65, 65, 128, 1985, 2112 } }, { "3.bmp", { 91, 91, 180, 3961, 4140 } },
            { "4.bmp", Parallelogram }, { "10.bmp", SmallTriangle45 },
            { "11.bmp", LargeTriangle45 }, { "12.bmp", { 46, 46, 180, 1936, 0 } },
            { "13.bmp", { 65, 65, 256, 3969, 0 } }, { "14.bmp", Parallelogram45 } } },
    { "QuarterTurn", "--angle 90",
        { { "0.bmp", Turned(SmallTriangle) }, { "1.bmp", Turned(LargeTriangle) },
            { "4.bmp", Turned(Parallelogram) } } },
    { "OnlyTrianglesTakeHalfTurns", "--angle 180",
        { { "0.bmp", SmallTriangle }, { "1.bmp", LargeTriangle } } },
    { "ThreeQuarters", "--angle 135",
        { { "10.bmp", Turned(SmallTriangle45) }, { "11.bmp", Turned(LargeTriangle45) },
            { "14.bmp", Turned(Parallelogram45) } } },
};

// Keeps only the exit status; what the tool printed is dropped.
int RunTool(const std::string& arguments)
{
    return quadrel::testing::RunFiguresTool(arguments).status;
}

using quadrel::testing::FreshFolder;

class TilesCommandTest : public ::testing::TestWithParam<ToolCase> { };

TEST_P(TilesCommandTest, WritesTheImagesWithTheirSizesAndColours)
{
    // FreshFolder removes the folder and does not recreate it, so the tool has to create the
    // output folder itself.
    const std::filesystem::path folder = FreshFolder(GetParam().name);
    // An empty argument string leaves a trailing space, which the shell ignores.
    ASSERT_EQ(RunTool("tiles " + folder.string() + " " + GetParam().arguments), 0);

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> expectedNames;
    for (const auto& [name, image] : GetParam().files)
        expectedNames.push_back(name);
    // The listing must match exactly: a missing file and an extra file both fail.
    EXPECT_EQ(names, expectedNames);

    for (const auto& [name, expected] : GetParam().files) {
        std::ifstream file(folder / name, std::ios::binary);
        // Reads the whole file as raw bytes, so the header's recorded size can be compared with
        // the real length.
        std::vector<std::uint8_t> bytes { std::istreambuf_iterator<char>(file), {} };
        const Bitmap image(bytes);
        ASSERT_FALSE(image.IsEmpty()) << name;
        EXPECT_EQ(image.BitsPerPixel(), 4) << name;
        // Bytes 2 and 3 are the low 16 bits of the BMP header's little-endian file size field, and
        // they must equal the number of bytes actually read.
        EXPECT_EQ(image.Bytes()[2] | image.Bytes()[3] << 8, static_cast<int>(bytes.size())) << name;
        EXPECT_EQ(image.Width(), expected.width) << name;
        EXPECT_EQ(image.Height(), expected.height) << name;
        int black = 0;
        int yellow = 0;
        int silver = 0;
        // Counts each pixel against the three colours. A pixel matching none of them is counted
        // nowhere, so the sums need not reach width times height.
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                black += image.Pixel(x, y) == Rgb { 0, 0, 0 };
                yellow += image.Pixel(x, y) == TileColor;
                silver += image.Pixel(x, y) == TransparentColor;
            }
        }
        EXPECT_EQ(black, expected.black) << name;
        EXPECT_EQ(yellow, expected.yellow) << name;
        EXPECT_EQ(silver, expected.silver) << name;
    }
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Angles, TilesCommandTest, ::testing::ValuesIn(ToolCases),
    [](const ::testing::TestParamInfo<ToolCase>& testCase) {
        return std::string(testCase.param.name);
    });

TEST(TilesCommand, WrongArgumentsGetUsageAndStatusTwo)
{
    const std::string folder = FreshFolder("usage").string();
    // Each line must be refused as a usage error. The list covers a missing or misspelt command, a
    // missing folder, a missing or malformed angle value, out-of-range angles, an unknown option
    // and a second folder.
    const std::vector<std::string> wrong { "", "tile", "tiles", "tiles --angle 90",
        "tiles " + folder + " --angle", "tiles " + folder + " --angle 100",
        "tiles " + folder + " --angle 360", "tiles " + folder + " --angle -45",
        "tiles " + folder + " --angle 4x", "tiles " + folder + " --size 3",
        "tiles " + folder + " " + folder };
    for (const std::string& arguments : wrong)
        EXPECT_EQ(RunTool(arguments), 2) << arguments;
    // None of the refused runs may create the folder, so arguments have to be checked before
    // anything is written.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(TilesCommand, UnwritableFolderIsAFileError)
{
    // A folder cannot be created under /proc on Linux, so this run must end with status 1, the
    // file-error code, rather than the usage code 2.
    EXPECT_EQ(RunTool("tiles /proc/quadrel-cannot-be-here"), 1);
}

} // namespace
