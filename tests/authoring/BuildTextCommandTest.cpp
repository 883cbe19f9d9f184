// SPDX-License-Identifier: GPL-3.0-or-later
#include "../engine/TemporaryFolder.h"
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

void WriteText(const std::string& path, const std::string& text)
{
    WriteBytes(path, { reinterpret_cast<const std::uint8_t*>(text.data()), text.size() });
}

TEST(TextAndBuildCommands, AnyPuzzleComesBackByteForByte)
{
    TemporaryFolder folder;
    std::mt19937 random(42);
    std::vector<std::uint8_t> odd(3 * 70 + 11);
    for (std::uint8_t& byte : odd)
        byte = static_cast<std::uint8_t>(random());
    WriteBytes(folder.File("odd.pzl"), odd);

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
    EXPECT_NE(run.output.find("figure Figure 1\n    small-triangle-1    0    0    0\n"),
        std::string::npos)
        << run.output;
}

TEST(TextAndBuildCommands, MalformedTextWritesNothingAndNamesFileAndLine)
{
    TemporaryFolder folder;
    const std::string good = folder.File("good.figures");
    const std::string bad = folder.File("bad.figures");
    ASSERT_EQ(RunFiguresTool("text " + TestDataFile("home-figure.pzl") + " " + good).status, 0);
    WriteText(bad, "figure Broken\n  small-square 0 0 90\nfigure Short\n  parallelogram 0 0 0\n");
    const std::string output = folder.File("out.dat");
    const std::vector<std::uint8_t> old { 1, 2, 3 };
    WriteBytes(output, old);

    const auto run = RunFiguresTool("build " + output + " " + good + " " + bad);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(
        run.errors.find(bad + ":2: bad angle 90: small-square stands at 0, 45"), std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find(bad + ":3: figure \"Short\" has no place for small-triangle-1"),
        std::string::npos)
        << run.errors;
    EXPECT_EQ(ReadBytes(output), old);
    EXPECT_EQ(folder.Names().size(), 3u);
}

TEST(TextAndBuildCommands, UnreadableInputsAreOneLineErrors)
{
    TemporaryFolder folder;
    const auto text = RunFiguresTool("text " + folder.File("missing.pzl"));
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(
        text.errors, "quadrel-figures: Cannot open file " + folder.File("missing.pzl") + ".\n");
    const auto build
        = RunFiguresTool("build " + folder.File("out.dat") + " " + folder.File("missing.figures"));
    EXPECT_EQ(build.status, 1);
    EXPECT_EQ(build.errors,
        "quadrel-figures: Cannot open file " + folder.File("missing.figures") + ".\n");
    EXPECT_TRUE(folder.Names().empty());
}

TEST(TextAndBuildCommands, WrongArgumentsGetUsage)
{
    EXPECT_EQ(RunFiguresTool("build").status, 2);
    EXPECT_EQ(RunFiguresTool("build out.dat").status, 2);
    EXPECT_EQ(RunFiguresTool("text").status, 2);
    EXPECT_EQ(RunFiguresTool("text a b c").status, 2);
}

} // namespace
} // namespace quadrel
