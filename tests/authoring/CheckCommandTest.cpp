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

// Views the string's characters as bytes and writes them unchanged, so the tool reads exactly the
// line ends the test wrote.
void WriteText(const std::string& path, const std::string& text)
{
    WriteBytes(path, { reinterpret_cast<const std::uint8_t*>(text.data()), text.size() });
}

const std::string Square = R"(figure Square
    small-triangle-1    0    0    0
    small-triangle-2   64    0    0
    large-triangle-1    0   64  315
    large-triangle-2   64    0   45
    small-square       32    0    0
    large-square       64   64   45
    parallelogram       0    0    0
)";

TEST(CheckCommand, SoundPuzzlePasses)
{
    const auto run = RunFiguresTool("check " + TestDataFile("home-figure.pzl"));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "all 1 figures are sound\n");
}

TEST(CheckCommand, UnsoundFiguresOfTextsAreNamedWithFileAndLine)
{
    TemporaryFolder folder;
    std::string apart = Square;
    apart.replace(apart.find("Square"), 6, "Apart");
    // Both strings are 12 characters long, so the columns stay aligned; moving the large square to
    // X 200 leaves it apart from the other tiles.
    apart.replace(apart.find("64   64   45"), 12, "200  64   45");
    WriteText(folder.File("a.figures"), Square);
    WriteText(folder.File("b.figures"),
        "# second series\n" + apart + "\n" + std::string(Square).replace(7, 6, "Again"));
    const auto run
        = RunFiguresTool("check " + folder.File("a.figures") + " " + folder.File("b.figures"));
    EXPECT_EQ(run.status, 1);
    // Figures are numbered across both files, with a.figures giving figure 1. Only unsound figures
    // are named, each with file and line, and a count closes the report.
    EXPECT_EQ(run.output,
        folder.File("b.figures") + ":2: figure 2 \"Apart\": the silhouette falls into 2 pieces\n"
            + folder.File("b.figures")
            + ":11: figure 3 \"Again\": the same silhouette as figure 1 \"Square\"\n"
            + "2 of 3 figures are unsound\n");
}

TEST(CheckCommand, OddPuzzleFileIsUnsound)
{
    TemporaryFolder folder;
    std::vector<std::uint8_t> bytes = testing::ReadBytes(TestDataFile("home-figure.pzl"));
    bytes[58] = 90; // the large square at 90 degrees
    // One byte past the last whole record gets its own line, yet the summary still counts only the
    // figure. Puzzle lines carry the file without a line number.
    bytes.push_back(7);
    WriteBytes(folder.File("odd.pzl"), bytes);
    const auto run = RunFiguresTool("check " + folder.File("odd.pzl"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output,
        folder.File("odd.pzl")
            + ": figure 1: large-square cannot stand at 90 (it stands at 0, 45)\n"
            + folder.File("odd.pzl")
            + ": 1 bytes after the last figure, a partial record the game never shows\n"
            + "1 of 1 figures are unsound\n");
}

TEST(CheckCommand, MalformedTextIsReportedAndFails)
{
    TemporaryFolder folder;
    WriteText(folder.File("bad.figures"), "figure X\n  triangle 0 0 0\n");
    const auto run = RunFiguresTool("check " + folder.File("bad.figures"));
    EXPECT_EQ(run.status, 1);
    // The unknown tile is a parse error, so it goes to the error stream, not the report.
    EXPECT_NE(run.errors.find(folder.File("bad.figures") + ":2: unknown tile \"triangle\""),
        std::string::npos)
        << run.errors;
}

TEST(CheckCommand, PuzzleIsCheckedOnItsOwnAndMissingFilesFail)
{
    TemporaryFolder folder;
    WriteText(folder.File("a.figures"), Square);
    // A figure text and a puzzle given together fail with status 1; only the status is checked.
    EXPECT_EQ(
        RunFiguresTool("check " + folder.File("a.figures") + " " + TestDataFile("home-figure.pzl"))
            .status,
        1);
    const auto missing = RunFiguresTool("check " + folder.File("missing.dat"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(
        missing.errors, "quadrel-figures: Cannot open file " + folder.File("missing.dat") + ".\n");
    // No file at all is a usage error with status 2, apart from the status 1 of files that fail.
    EXPECT_EQ(RunFiguresTool("check").status, 2);
}

} // namespace
} // namespace quadrel
