// SPDX-License-Identifier: GPL-3.0-or-later
#include "../engine/TemporaryFolder.h"
#include "FigureNames.h"
#include "ToolProcess.h"

#include <gtest/gtest.h>
#include <random>

namespace quadrel {
namespace {

using testing::ReadBytes;
using testing::RunFiguresTool;
using testing::TemporaryFolder;
using testing::TestDataFile;
using testing::WriteBytes;

// Writes the string's bytes unchanged, with no line-ending or encoding conversion.
void WriteText(const std::string& path, const std::string& text)
{
    WriteBytes(path, { reinterpret_cast<const std::uint8_t*>(text.data()), text.size() });
}

TEST(TextAndBuildCommands, AnyPuzzleComesBackByteForByte)
{
    TemporaryFolder folder;
    // A fixed seed gives the same 221 bytes on every run, so a failure repeats.
    std::mt19937 random(42);
    // 221 bytes of noise, 3 times 70 plus 11, rather than a puzzle the game wrote.
    std::vector<std::uint8_t> odd(3 * 70 + 11);
    for (std::uint8_t& byte : odd)
        byte = static_cast<std::uint8_t>(random());
    WriteBytes(folder.File("odd.pzl"), odd);

    // A real puzzle and random bytes must both survive text then build byte for byte, so the text
    // form loses nothing the binary holds.
    for (const std::string& puzzle : { TestDataFile("home-figure.pzl"), folder.File("odd.pzl") }) {
        const auto text = RunFiguresTool("text " + puzzle + " " + folder.File("puzzle.figures"));
        ASSERT_EQ(text.status, 0) << text.errors;
        const auto build = RunFiguresTool(
            "build " + folder.File("again.pzl") + " " + folder.File("puzzle.figures"));
        ASSERT_EQ(build.status, 0) << build.errors;
        EXPECT_EQ(ReadBytes(folder.File("again.pzl")), ReadBytes(puzzle)) << puzzle;
    }
}

TEST(TextAndBuildCommands, TextGoesToStandardOutputWithoutAFileName)
{
    const auto run = RunFiguresTool("text " + TestDataFile("home-figure.pzl"));
    EXPECT_EQ(run.status, 0);
    // With no output file named, the text goes to standard output; the figure's first place line
    // is checked as it appears there.
    EXPECT_NE(run.output.find("figure Figure 1\n    small-triangle-1    0    0    0\n"),
        std::string::npos)
        << run.output;
}

TEST(TextAndBuildCommands, BuildWritesTheNamesSidecarBesideThePuzzle)
{
    TemporaryFolder folder;
    // Six places shared by every figure; each figure then adds a parallelogram line of its own.
    const std::string places = "    small-triangle-1    0    0    0\n"
                               "    small-triangle-2   64    0    0\n"
                               "    large-triangle-1    0   64  315\n"
                               "    large-triangle-2   64    0   45\n"
                               "    small-square       32    0    0\n"
                               "    large-square       64   64   45\n";
    // The tab in the figure name would split the sidecar's tab-separated fields, so the build
    // writes a space there; b.figures has no series line and no difficulty or coverings, giving an
    // empty series and zeros.
    WriteText(folder.File("a.figures"),
        "series Simple shapes\nfigure Square\n    difficulty 7\n    coverings 2\n" + places
            + "    parallelogram 0 0 0\n" + "figure Tab\tin name\n" + places
            + "    parallelogram 0 0 45\n");
    WriteText(folder.File("b.figures"),
        "figure Unnamed series\n" + places + "    parallelogram 0 0 90\n");

    // Run once with each puzzle name to check that the sidecar's name follows the puzzle's.
    for (const std::string puzzle : { "out.dat", "mine.pzl" }) {
        const auto run = RunFiguresTool("build " + folder.File(puzzle) + " "
            + folder.File("a.figures") + " " + folder.File("b.figures"));
        ASSERT_EQ(run.status, 0) << run.errors;
        // The text before the first dot is kept: "out.dat" gives "out.names", "mine.pzl" gives
        // "mine.names".
        const std::string sidecar = puzzle.substr(0, puzzle.find('.')) + ".names";
        const std::vector<std::uint8_t> bytes = ReadBytes(folder.File(sidecar));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            "Simple shapes\tSquare\t7\t2\n"
            "Simple shapes\tTab in name\t0\t0\n"
            "\tUnnamed series\t0\t0\n")
            << puzzle;
        // The game reads back what the build wrote.
        const FigureNamesParse read = ParseFigureNames(std::string(bytes.begin(), bytes.end()), 3);
        // On failure Names is empty and Problem says why.
        ASSERT_TRUE(read.Names) << read.Problem;
        EXPECT_EQ(read.Names->at(0), (FigureName { "Simple shapes", "Square", 7, 2 }));
        EXPECT_EQ(read.Names->at(2).Name, "Unnamed series");
    }
}

TEST(TextAndBuildCommands, MalformedTextWritesNothingAndNamesFileAndLine)
{
    TemporaryFolder folder;
    const std::string good = folder.File("good.figures");
    const std::string bad = folder.File("bad.figures");
    // good.figures is written from a real puzzle, so every expected error comes from bad.figures.
    ASSERT_EQ(RunFiguresTool("text " + TestDataFile("home-figure.pzl") + " " + good).status, 0);
    WriteText(bad, "figure Broken\n  small-square 0 0 90\nfigure Short\n  parallelogram 0 0 0\n");
    const std::string output = folder.File("out.dat");
    const std::vector<std::uint8_t> old { 1, 2, 3 };
    WriteBytes(output, old);

    const auto run = RunFiguresTool("build " + output + " " + good + " " + bad);
    EXPECT_EQ(run.status, 1);
    // Each error names file and line, and both broken figures are reported, not only the first.
    EXPECT_NE(
        run.errors.find(bad + ":2: bad angle 90: small-square stands at 0, 45"), std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find(bad + ":3: figure \"Short\" has no place for small-triangle-1"),
        std::string::npos)
        << run.errors;
    // The old output is untouched, and only good, bad and out.dat are in the folder, so no
    // half-written file was left.
    EXPECT_EQ(ReadBytes(output), old);
    EXPECT_EQ(folder.Names().size(), 3u);
}

TEST(TextAndBuildCommands, UnreadableInputsAreOneLineErrors)
{
    TemporaryFolder folder;
    // A missing input gives status 1 and one line naming the file.
    const auto text = RunFiguresTool("text " + folder.File("missing.pzl"));
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(
        text.errors, "quadrel-figures: Cannot open file " + folder.File("missing.pzl") + ".\n");
    const auto build
        = RunFiguresTool("build " + folder.File("out.dat") + " " + folder.File("missing.figures"));
    EXPECT_EQ(build.status, 1);
    EXPECT_EQ(build.errors,
        "quadrel-figures: Cannot open file " + folder.File("missing.figures") + ".\n");
    // Neither failing run creates a file.
    EXPECT_TRUE(folder.Names().empty());
}

TEST(TextAndBuildCommands, WrongArgumentsGetUsage)
{
    // Too few or too many arguments for either command exit with status 2.
    EXPECT_EQ(RunFiguresTool("build").status, 2);
    EXPECT_EQ(RunFiguresTool("build out.dat").status, 2);
    EXPECT_EQ(RunFiguresTool("text").status, 2);
    EXPECT_EQ(RunFiguresTool("text a b c").status, 2);
}

} // namespace
} // namespace quadrel
