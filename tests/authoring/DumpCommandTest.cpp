// SPDX-License-Identifier: GPL-3.0-or-later
#include "../engine/TemporaryFolder.h"
#include "ToolProcess.h"

#include <gtest/gtest.h>

namespace quadrel {
namespace {

using testing::RunFiguresTool;
using testing::TemporaryFolder;
using testing::TestDataFile;
using testing::WriteBytes;

TEST(DumpCommand, PrintsTheSevenPlacesOfTheHomeFigure)
{
    const auto run = RunFiguresTool("dump " + TestDataFile("home-figure.pzl"));
    EXPECT_EQ(run.status, 0);
    // Dump prints each figure's seven places as index, X, Y and angle, exactly as stored, without
    // tile names.
    EXPECT_EQ(run.output,
        "figure 1\n"
        "  0: 0 0 0\n"
        "  1: 64 0 0\n"
        "  2: 0 64 315\n"
        "  3: 64 0 45\n"
        "  4: 32 0 0\n"
        "  5: 64 64 45\n"
        "  6: 0 0 0\n");
}

TEST(DumpCommand, ShowsOddValuesAsStoredAndAPartialRecord)
{
    TemporaryFolder folder;
    // Two whole 70-byte records plus 3 bytes, zero except for the bytes set below.
    std::vector<std::uint8_t> bytes(2 * 70 + 3, 0);
    bytes[70] = 0xFE; // figure 2, tile 0: X = -2
    bytes[71] = 0xFF;
    bytes[72] = 0xFF;
    bytes[73] = 0xFF;
    bytes[78] = 0xFF; // angle 65535
    bytes[79] = 0xFF;
    WriteBytes(folder.File("odd.pzl"), bytes);
    const auto run = RunFiguresTool("dump " + folder.File("odd.pzl"));
    EXPECT_EQ(run.status, 0);
    // The stored X shows signed as -2 and the angle unsigned as 65535, and dump still exits 0
    // because it judges nothing.
    EXPECT_NE(run.output.find("figure 2\n  0: -2 0 65535\n"), std::string::npos) << run.output;
    // The 3 bytes past the second record are reported rather than dropped.
    EXPECT_NE(run.output.find("3 bytes after the last whole record"), std::string::npos);
}

TEST(DumpCommand, MissingOrUnreadableFileIsAOneLineError)
{
    TemporaryFolder folder;
    // A missing file and a folder fail alike: status 1, nothing on standard output, and one line
    // on the error stream.
    for (const std::string& path : { folder.File("missing.pzl"), folder.Path().string() }) {
        const auto run = RunFiguresTool("dump " + path);
        EXPECT_EQ(run.status, 1) << path;
        EXPECT_TRUE(run.output.empty());
        EXPECT_EQ(run.errors, "quadrel-figures: Cannot open file " + path + ".\n");
    }
}

TEST(DumpCommand, WrongArgumentsGetUsage)
{
    // Dump takes exactly one file; none or two is a usage error.
    EXPECT_EQ(RunFiguresTool("dump").status, 2);
    EXPECT_EQ(RunFiguresTool("dump a.pzl b.pzl").status, 2);
}

} // namespace
} // namespace quadrel
