// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figure.h"
#include "GameModel.h"
#include "ToolProcess.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using quadrel::testing::FreshFolder;
using quadrel::testing::RunFiguresTool;

namespace {

// Pixels must match this colour exactly to be counted, so a pixel of any other shade counts as
// neither tile nor background.
const QColor Yellow(255, 255, 0);

// Gives each test a folder derived from its test name, made before the test and deleted with its
// contents afterwards, so puzzle files and images from one test do not reach another.
class RenderCommandTest : public testing::Test {
protected:
    void SetUp() override
    {
        // FreshFolder only clears leftovers and returns the path, so the folder has to be created
        // here before Puzzle writes into it.
        folder = FreshFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Encodes each figure into a zero-filled record of FigureSize bytes and writes the records
    // back to back with nothing around them. An empty list therefore gives an empty file, which
    // the NoFigures case relies on. Returns the full path for the tool's command line.
    std::string Puzzle(
        const std::vector<quadrel::TFigure>& figures, const std::string& name = "puzzle.pzl")
    {
        std::vector<std::uint8_t> bytes;
        for (const quadrel::TFigure& figure : figures) {
            std::array<std::uint8_t, quadrel::FigureSize> record {};
            quadrel::EncodeFigure(figure, record);
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        const std::string path = (folder / name).string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its path is handed to the tool.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Only builds the path and creates no file, which lets the failure tests check that the tool
    // itself never produced one.
    std::string Output(const std::string& name = "out.png") const
    {
        return (folder / name).string();
    }

    std::filesystem::path folder;
};

// Counts exact matches over every pixel of the image.
int Count(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// The parallelogram alone, upright at the origin: a 32 x 64 silhouette.
quadrel::TFigure LoneParallelogram()
{
    quadrel::TFigure figure {};
    // Every tile except index 6 is put at (-300, -300) with its HomeFigure angle. Index 6 then
    // goes to the origin with angle 0.
    for (std::size_t i = 0; i < figure.size(); ++i)
        figure[i] = { -300, -300, quadrel::HomeFigure[i].Angle };
    figure[6] = { 0, 0, 0 };
    return figure;
}

TEST_F(RenderCommandTest, OneFigureAtItsExactSize)
{
    const std::string puzzle = std::string(QUADREL_TEST_DATA) + "/home-figure.pzl";
    // --figure counts from 1: here it picks the first figure of the shared data file. Zero is a
    // usage error and a number past the end is a file error (see FigureZero and NoSuchFigure
    // below).
    ASSERT_EQ(RunFiguresTool("render " + puzzle + " " + Output() + " --figure 1").status, 0);
    const QImage image(QString::fromStdString(Output()));
    ASSERT_EQ(image.size(), QSize(64, 64));
    // The home figure fills its 64 x 64 box completely, so all 4096 pixels are tile colour.
    EXPECT_EQ(Count(image, Yellow), 64 * 64);

    const std::string lone = Puzzle({ quadrel::HomeFigure, LoneParallelogram() });
    ASSERT_EQ(
        RunFiguresTool("render " + lone + " " + Output("lone.png") + " --figure 2").status, 0);
    const QImage loneImage(QString::fromStdString(Output("lone.png")));
    ASSERT_EQ(loneImage.size(), QSize(32, 64));
    // Inside that box only tile colour and white background may occur, together 2048 pixels.
    EXPECT_EQ(Count(loneImage, Yellow) + Count(loneImage, Qt::white), 32 * 64);
    // Tile at the top-left corner and background at the top-right fix which way the parallelogram
    // leans.
    EXPECT_EQ(loneImage.pixelColor(0, 0), Yellow);
    EXPECT_EQ(loneImage.pixelColor(31, 0), QColor(Qt::white));
}

// Every figure's silhouette appears on the sheet; a figure that cannot be shown leaves its
// cell empty but keeps its number.
TEST_F(RenderCommandTest, ContactSheetHoldsEverySilhouette)
{
    quadrel::TFigure broken = quadrel::HomeFigure;
    // Only the first tile's angle changes, making the third figure; whether it can be shown is
    // left to ShowFigure below rather than assumed.
    broken[0].Angle = 1;
    const std::string puzzle = Puzzle({ quadrel::HomeFigure, LoneParallelogram(), broken });

    quadrel::GameModel game;
    ASSERT_TRUE(game.LoadPuzzle(puzzle));
    // The expectation comes from the game's own rendering. Each figure that ShowFigure accepts
    // adds its TileColor pixels and a refused figure adds none, so the sheet must hold exactly
    // this many yellow pixels whatever layout is used.
    int expectedYellow = 0;
    for (int index = 0; index < game.FigureCount(); ++index) {
        game.FigureIndex = index;
        if (game.ShowFigure())
            for (int y = 0; y < game.FigureBitmap.Height(); ++y)
                for (int x = 0; x < game.FigureBitmap.Width(); ++x)
                    expectedYellow += game.FigureBitmap.Pixel(x, y) == quadrel::TileColor;
    }

    // Three columns put all three cells in one row, which must come out wider than tall. One
    // column stacks them, which must come out taller than wide.
    for (const auto& [columns, wide] : { std::pair { 3, true }, std::pair { 1, false } }) {
        const std::string output = Output("sheet" + std::to_string(columns) + ".png");
        ASSERT_EQ(RunFiguresTool(
                      "render " + puzzle + " " + output + " --columns " + std::to_string(columns))
                      .status,
            0);
        const QImage sheet(QString::fromStdString(output));
        ASSERT_FALSE(sheet.isNull());
        EXPECT_EQ(Count(sheet, Yellow), expectedYellow) << columns;
        // Black pixels are taken as the drawn figure numbers, which stay even in a refused
        // figure's empty cell.
        EXPECT_GT(Count(sheet, Qt::black), 0) << "figure numbers";
        EXPECT_EQ(sheet.width() > sheet.height(), wide) << columns;
    }
}

// status is the expected exit code: 1 where a file cannot be read or written or the figure is
// missing, 2 where the command line itself is wrong.
struct FailureCase {
    const char* name;
    std::string arguments; // PUZZLE stands for a one-figure puzzle, OUT for the output file
    int status;
    // gtest calls this to print the parameter, so failures name the case instead of dumping its
    // bytes.
    friend void PrintTo(const FailureCase& value, std::ostream* os) { *os << value.name; }
};

// Inherits the fixture, so each case gets its own folder and default output path.
class RenderFailureTest : public RenderCommandTest,
                          public testing::WithParamInterface<FailureCase> { };

TEST_P(RenderFailureTest, OneLineAndAStatus)
{
    std::string arguments = GetParam().arguments;
    // Replaces only the first occurrence. Every case below uses each placeholder at most once, and
    // lowercase text such as "out.png" is not matched.
    const auto replace = [&arguments](const std::string& word, const std::string& with) {
        if (const std::size_t at = arguments.find(word); at != std::string::npos)
            arguments.replace(at, word.size(), with);
    };
    // The one-figure puzzle is written for every case, even those that never mention PUZZLE.
    replace("PUZZLE", Puzzle({ quadrel::HomeFigure }));
    replace("EMPTY", Puzzle({}, "empty.pzl"));
    replace("FOLDER", folder.string());
    replace("OUT", Output());

    const quadrel::testing::ToolRun result = RunFiguresTool("render " + arguments);
    EXPECT_EQ(result.status, GetParam().status);
    // The failure must be reported as exactly one newline-terminated line on standard error,
    // whatever the status.
    EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
    // Neither a file error nor a usage error may leave an output image behind.
    EXPECT_FALSE(std::filesystem::exists(Output()));
}

INSTANTIATE_TEST_SUITE_P(Render, RenderFailureTest,
    testing::Values(FailureCase { "MissingPuzzle", "FOLDER/none.pzl OUT", 1 },
        FailureCase { "PuzzleIsAFolder", "FOLDER OUT", 1 },
        FailureCase { "NoSuchFigure", "PUZZLE OUT --figure 2", 1 },
        FailureCase { "NoFigures", "EMPTY OUT", 1 },
        FailureCase { "OutputCannotBeWritten", "PUZZLE FOLDER/missing/out.png", 1 },
        FailureCase { "NoOutput", "PUZZLE", 2 },
        FailureCase { "FigureZero", "PUZZLE OUT --figure 0", 2 },
        FailureCase { "ColumnsNotANumber", "PUZZLE OUT --columns x", 2 },
        FailureCase { "ColumnsTwice", "PUZZLE OUT --columns 2 --columns 3", 2 },
        FailureCase { "UnknownOption", "PUZZLE OUT --scale 2", 2 },
        FailureCase { "ThreeFiles", "PUZZLE OUT other.png", 2 }),
    [](const testing::TestParamInfo<FailureCase>& testCase) {
        // Case names become the test name suffixes, so they must stay unique and hold only letters
        // and digits.
        return std::string(testCase.param.name);
    });

} // namespace
