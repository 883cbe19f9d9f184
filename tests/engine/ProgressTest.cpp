// SPDX-License-Identifier: GPL-3.0-or-later
#include "Progress.h"

#include "ChildProcess.h"
#include "FileError.h"
#include "ProgressFile.h"
#include "ProgressText.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace quadrel {
namespace {

using testing::DropRoot;
using testing::RunInChild;
using testing::TemporaryFolder;

// Returns the file's bytes unchanged in a string, with no newline conversion, so comparisons are
// byte-exact.
std::string ReadText(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = testing::ReadBytes(path);
    return { bytes.begin(), bytes.end() };
}

// Writes the string's characters as raw bytes, so test texts reach the file exactly as written,
// including \r.
void WriteText(const std::string& path, const std::string& text)
{
    testing::WriteBytes(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Key of the home figure with tile 4 moved to x. Tests use it wherever a second figure or covering
// key is needed.
FigureKey KeyWithTile4At(int x)
{
    TFigure figure = HomeFigure;
    figure[4].X = x;
    return KeyOfFigure(figure);
}

// HomeHex and OtherHex are the keys written in figure headings. Header is the minimal valid start
// of a file, and a file holding only Header loads as zero figures.
const std::string HomeHex = HexOfKey(KeyOfFigure(HomeFigure));
const std::string OtherHex = HexOfKey(KeyWithTile4At(100));
const std::string Header = "[progress]\nversion=1\n";

// Builds a "[figure <hex>]" heading line followed by the given body lines.
std::string FigureSection(const std::string& hex, const std::string& body)
{
    return "[figure " + hex + "]\n" + body;
}

// One well-formed figure body, whose best time 83000 and solves 2 are what the loading cases
// expect to read back.
const std::string ValidBody
    = "first-solved=2026-12-13T05:10:05Z\nbest-time-ms=83000\nsolves=2\nhinted=no\n";

// What one file holds: how many figures load, and the home figure's best time and solves
// when it loads (-1: not there).
struct LoadCase {
    const char* name;
    std::string text;
    // Whether ParseProgress must succeed; figures, homeBest and homeSolves are checked only when
    // it does.
    bool loads;
    std::size_t figures;
    // -1 stands for the home figure being absent; it is never a stored value.
    std::int64_t homeBest;
    std::int64_t homeSolves;
    // Printing only the name keeps gtest's failure output short, since the text can be long or
    // binary.
    friend void PrintTo(const LoadCase& value, std::ostream* out) { *out << value.name; }
};

class ProgressContents : public ::testing::TestWithParam<LoadCase> { };

// Loading is all-or-nothing: a bad file yields no Progress at all, never part of one, and must
// come with a non-empty Problem.
TEST_P(ProgressContents, LoadAllOrNothing)
{
    const LoadCase& c = GetParam();
    const ProgressParse parse = ParseProgress(c.text);
    // The streamed Problem shows the parser's reason when a case loads or fails unexpectedly.
    ASSERT_EQ(parse.Loaded.has_value(), c.loads) << parse.Problem;
    if (!c.loads) {
        EXPECT_FALSE(parse.Problem.empty());
        return;
    }
    EXPECT_EQ(parse.Loaded->Figures().size(), c.figures);
    const FigureProgress* home = parse.Loaded->Find(KeyOfFigure(HomeFigure));
    EXPECT_EQ(home ? home->BestMilliseconds : -1, c.homeBest);
    EXPECT_EQ(home ? home->Solves : -1, c.homeSolves);
}

// Comments starting with ; or #, blank lines and CRLF endings are accepted, as are unknown keys
// and sections under version 1. A bad value, repeated figure or key, missing best time, wrong or
// absent version, or figure before the header rejects the whole file. UpperCaseHexKey loads one
// figure but reports -1 because its key is not the home figure's.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressContents,
    ::testing::Values(LoadCase { "OnlyTheHeader", Header, true, 0, -1, -1 },
        LoadCase { "OneFigure", Header + FigureSection(HomeHex, ValidBody), true, 1, 83000, 2 },
        LoadCase { "TwoFiguresWithCommentsAndBlankLinesAndCrLf",
            "; mine\r\n" + Header + "\r\n# note\n" + FigureSection(HomeHex, ValidBody)
                + FigureSection(OtherHex,
                    "first-solved=2026-01-01T00:00:00Z\r\nbest-time-ms=1\r\nsolves=1\r\n"),
            true, 2, 83000, 2 },
        LoadCase { "UpperCaseHexKey",
            Header + FigureSection(HexOfKey(KeyWithTile4At(0xAB)), ValidBody), true, 1, -1, -1 },
        LoadCase { "UnknownKeysAndSectionsOfThisVersionAreSkipped",
            Header + "written-by=later\n[trophies]\ngold=3\n"
                + FigureSection(HomeHex, ValidBody + "stars=5\n"),
            true, 1, 83000, 2 },
        LoadCase { "Empty", "", false, 0, -1, -1 },
        LoadCase { "OnlyBlankLines", "\n\n  \n", false, 0, -1, -1 },
        LoadCase { "TruncatedInsideAFigure",
            Header + FigureSection(HomeHex, "first-solved=2026-12-13T05:10:05Z\nbest-ti"), false, 0,
            -1, -1 },
        LoadCase {
            "TruncatedHeading", Header + "[figure " + HomeHex.substr(0, 40), false, 0, -1, -1 },
        LoadCase { "TruncatedKey", Header + FigureSection(HomeHex.substr(0, 139), ValidBody), false,
            0, -1, -1 },
        LoadCase { "NotHexadecimal", Header + FigureSection(std::string(140, 'g'), ValidBody),
            false, 0, -1, -1 },
        LoadCase { "BestTimeIsText",
            Header
                + FigureSection(
                    HomeHex, "first-solved=2026-12-13T05:10:05Z\nbest-time-ms=fast\nsolves=2\n"),
            false, 0, -1, -1 },
        LoadCase { "SolvesIsFractional",
            Header
                + FigureSection(
                    HomeHex, "first-solved=2026-12-13T05:10:05Z\nbest-time-ms=5\nsolves=2.5\n"),
            false, 0, -1, -1 },
        LoadCase { "HintedIsANumber", Header + FigureSection(HomeHex, ValidBody + "hinted=1\n"),
            false, 0, -1, -1 },
        LoadCase { "DateIsAScript",
            Header + FigureSection(HomeHex, "first-solved=<script>\nbest-time-ms=5\nsolves=2\n"),
            false, 0, -1, -1 },
        LoadCase { "NegativeBestTime",
            Header
                + FigureSection(
                    HomeHex, "first-solved=2026-12-13T05:10:05Z\nbest-time-ms=-5\nsolves=2\n"),
            false, 0, -1, -1 },
        LoadCase { "ZeroSolves",
            Header
                + FigureSection(
                    HomeHex, "first-solved=2026-12-13T05:10:05Z\nbest-time-ms=5\nsolves=0\n"),
            false, 0, -1, -1 },
        LoadCase { "BestTimeBeyond64Bits",
            Header
                + FigureSection(HomeHex,
                    "first-solved=2026-12-13T05:10:05Z\nbest-time-ms="
                    "99999999999999999999999\nsolves=2\n"),
            false, 0, -1, -1 },
        LoadCase { "BestTimeOfAThousandYears",
            Header
                + FigureSection(HomeHex,
                    "first-solved=2026-12-13T05:10:05Z\nbest-time-ms=31622400000000\nsolves=2\n"),
            false, 0, -1, -1 },
        LoadCase { "LongestBestTimeKept",
            Header
                + FigureSection(HomeHex,
                    "first-solved=2026-12-13T05:10:05Z\nbest-time-ms="
                        + std::to_string(MaxRecordedMilliseconds) + "\nsolves=2\n"),
            true, 1, MaxRecordedMilliseconds, 2 },
        LoadCase { "SolvesBeyondTheLimit",
            Header
                + FigureSection(HomeHex,
                    "first-solved=2026-12-13T05:10:05Z\nbest-time-ms=5\nsolves=1000000001\n"),
            false, 0, -1, -1 },
        LoadCase { "MissingBestTime",
            Header + FigureSection(HomeHex, "first-solved=2026-12-13T05:10:05Z\nsolves=2\n"), false,
            0, -1, -1 },
        LoadCase { "SameFigureTwice",
            Header + FigureSection(HomeHex, ValidBody) + FigureSection(HomeHex, ValidBody), false,
            0, -1, -1 },
        LoadCase { "KeyTwiceInOneFigure", Header + FigureSection(HomeHex, ValidBody + "solves=3\n"),
            false, 0, -1, -1 },
        LoadCase { "CoveringOfWrongLength",
            Header + FigureSection(HomeHex, ValidBody + "coverings=" + HomeHex + ",00ff\n"), false,
            0, -1, -1 },
        LoadCase { "AnotherVersion", "[progress]\nversion=2\n" + FigureSection(HomeHex, ValidBody),
            false, 0, -1, -1 },
        LoadCase { "VersionMissing", "[progress]\n" + FigureSection(HomeHex, ValidBody), false, 0,
            -1, -1 },
        LoadCase {
            "FigureBeforeTheHeader", FigureSection(HomeHex, ValidBody) + Header, false, 0, -1, -1 },
        LoadCase {
            "ABinaryFile", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false, 0, -1, -1 },
        LoadCase { "LineWithoutEquals", Header + FigureSection(HomeHex, ValidBody + "solved\n"),
            false, 0, -1, -1 },
        LoadCase { "PuzzleWithNegativeLastFigure", Header + "[puzzle default]\nlast-figure=-1\n",
            false, 0, -1, -1 }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Two solves of the home figure, one hinted and one not, must survive formatting and parsing. A
// date holding a newline and "solves=9" does not become a key; it reads back as UnknownTimestamp.
// A puzzle path containing brackets and spaces must survive as a heading.
TEST(ProgressText, WrittenProgressReadsBackTheSame)
{
    Progress progress;
    progress.RecordSolve(
        KeyOfFigure(HomeFigure), { 83'000, "2026-12-13T05:10:05Z", true, KeyWithTile4At(7) });
    progress.RecordSolve(
        KeyOfFigure(HomeFigure), { 91'000, "2026-12-14T06:00:00Z", false, KeyWithTile4At(9) });
    progress.RecordSolve(KeyWithTile4At(100), { 5, "not a date\nsolves=9", false, std::nullopt });
    progress.RememberLastFigure("default", 57);
    progress.RememberLastFigure("/home/player/Duvarar/My [best] puzzle.pzl", 3);

    const ProgressParse parse = ParseProgress(FormatProgress(progress));
    ASSERT_TRUE(parse.Loaded) << parse.Problem;
    EXPECT_EQ(*parse.Loaded, progress);
    EXPECT_EQ(parse.Loaded->Find(KeyWithTile4At(100))->FirstSolved, UnknownTimestamp);
}

// Empty names, names with a newline, leading or trailing spaces, or more than MaxPuzzleKeyLength
// characters are dropped silently.
TEST(ProgressText, PuzzleNamesThatCannotStandInAHeadingAreNotRemembered)
{
    Progress progress;
    for (const std::string& name : { std::string(), std::string("a\nb"), std::string(" leading"),
             std::string("trailing "), std::string(MaxPuzzleKeyLength + 1, 'p') })
        progress.RememberLastFigure(name, 4);
    EXPECT_TRUE(progress.LastFigures().empty());
}

// Traced steps: the first 60000 sets the best without counting as a new best; 70000 is slower; an
// equal 60000 is not new; 59999 is. -5 is recorded as a new best of 0. Each solve adds one to
// Solves, and FirstSolved keeps the first date.
TEST(ProgressSolve, BestTimeOnlyWhenFaster)
{
    struct Step {
        std::int64_t milliseconds;
        bool newBest;
        std::int64_t best;
    };
    const Step steps[] = { { 60'000, false, 60'000 }, { 70'000, false, 60'000 },
        { 60'000, false, 60'000 }, { 59'999, true, 59'999 }, { -5, true, 0 } };
    Progress progress;
    const FigureKey key = KeyOfFigure(HomeFigure);
    std::int64_t solves = 0;
    for (const Step& step : steps) {
        const SolveOutcome outcome
            = progress.RecordSolve(key, { step.milliseconds, "2026-12-13T05:10:05Z", false, {} });
        EXPECT_EQ(outcome.FirstSolve, solves == 0);
        EXPECT_EQ(outcome.NewBest, step.newBest) << step.milliseconds;
        EXPECT_EQ(outcome.BestMilliseconds, step.best);
        EXPECT_EQ(progress.Find(key)->Solves, ++solves);
        EXPECT_EQ(progress.Find(key)->FirstSolved, "2026-12-13T05:10:05Z");
    }
}

// Hinted is true after a hinted first solve and cleared by one unhinted solve; a later hinted
// solve does not set it again.
TEST(ProgressSolve, HintedUntilOneSolveWithoutHelp)
{
    Progress progress;
    const FigureKey key = KeyOfFigure(HomeFigure);
    progress.RecordSolve(key, { 1, "2026-12-13T05:10:05Z", true, {} });
    EXPECT_TRUE(progress.Find(key)->Hinted);
    progress.RecordSolve(key, { 1, "2026-12-13T05:10:05Z", false, {} });
    EXPECT_FALSE(progress.Find(key)->Hinted);
    progress.RecordSolve(key, { 1, "2026-12-13T05:10:05Z", true, {} });
    EXPECT_FALSE(progress.Find(key)->Hinted);
}

// The first covering of a figure is stored but not announced, and repeating it announces nothing.
// A different one is announced. An absent covering announces nothing and is not stored, leaving
// first and second in order.
TEST(ProgressSolve, ANewCoveringIsAnnouncedOnlyAfterTheFirstSolve)
{
    Progress progress;
    const FigureKey key = KeyOfFigure(HomeFigure);
    const FigureKey first = KeyWithTile4At(1);
    const FigureKey second = KeyWithTile4At(2);
    EXPECT_FALSE(progress.RecordSolve(key, { 1, "2026-12-13", false, first }).NewCovering);
    EXPECT_FALSE(progress.RecordSolve(key, { 1, "2026-12-13", false, first }).NewCovering);
    EXPECT_TRUE(progress.RecordSolve(key, { 1, "2026-12-13", false, second }).NewCovering);
    EXPECT_FALSE(progress.RecordSolve(key, { 1, "2026-12-13", false, {} }).NewCovering);
    EXPECT_EQ(progress.Find(key)->Coverings, (std::vector<FigureKey> { first, second }));
}

// Moving every tile by (120, 33), or swapping entries 0 with 1 and 2 with 3, leaves the normalised
// covering unchanged. Swapping entries 4 and 6 changes it.
TEST(NormalisedCovering, ExchangingAlikeTilesOrMovingTheArrangementChangesNothing)
{
    TFigure placed = HomeFigure;
    for (TTilePlace& place : placed) {
        place.X += 120;
        place.Y += 33;
    }
    TFigure exchanged = placed;
    std::swap(exchanged[0], exchanged[1]);
    std::swap(exchanged[2], exchanged[3]);
    EXPECT_EQ(NormalisedCovering(placed), NormalisedCovering(HomeFigure));
    EXPECT_EQ(NormalisedCovering(exchanged), NormalisedCovering(HomeFigure));

    TFigure otherTiles = HomeFigure;
    std::swap(otherTiles[4], otherTiles[6]);
    EXPECT_NE(NormalisedCovering(otherTiles), NormalisedCovering(HomeFigure));
}

// The path lies in a progress subfolder that does not exist until a test creates it or a save
// does.
class ProgressFileTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    std::string path = folder.File("progress/progress.ini");
};

// A missing file is treated as no progress yet: nothing is loaded and no warning is given.
TEST_F(ProgressFileTest, MissingFileIsNoProgressWithoutWarning)
{
    const ProgressLoad load = LoadProgressFile(path);
    EXPECT_TRUE(load.Loaded.Empty());
    EXPECT_TRUE(load.Warning.empty());
}

// The progress folder does not exist before SaveProgressFile runs, so the save must create it;
// what loads back must equal what was saved.
TEST_F(ProgressFileTest, SavedProgressLoadsAgainIntoAFolderItMakes)
{
    Progress progress;
    progress.RecordSolve(KeyOfFigure(HomeFigure), { 4'000, "2026-12-13T05:10:05Z", false, {} });
    SaveProgressFile(path, progress);
    const ProgressLoad load = LoadProgressFile(path);
    EXPECT_TRUE(load.Warning.empty());
    EXPECT_EQ(load.Loaded, progress);
}

// A damaged file loads as empty progress with a single-line warning naming both the path and a
// .bad copy. The original stays byte-for-byte as it was, and the copy at DamagedProgressCopyPath
// holds the same bytes.
TEST_F(ProgressFileTest, DamagedFileIsKeptAsItIsAndCopiedBeside)
{
    std::filesystem::create_directories(folder.File("progress"));
    const std::string damaged = Header + FigureSection(HomeHex, "best-time-ms=");
    WriteText(path, damaged);
    const ProgressLoad load = LoadProgressFile(path);
    EXPECT_TRUE(load.Loaded.Empty());
    EXPECT_NE(load.Warning.find(path), std::string::npos);
    EXPECT_NE(load.Warning.find(".bad"), std::string::npos);
    EXPECT_EQ(load.Warning.find('\n'), std::string::npos);
    EXPECT_EQ(ReadText(path), damaged);
    EXPECT_EQ(ReadText(DamagedProgressCopyPath(path)), damaged);
}

TEST_F(ProgressFileTest, UnreadableOrStrangeFilesGiveAWarning)
{
    // A directory standing where the file should be must produce a warning rather than an
    // exception or silent success.
    std::filesystem::create_directories(path);
    EXPECT_FALSE(LoadProgressFile(path).Warning.empty());
    std::filesystem::remove(path);

    WriteText(path, Header);
    ::chmod(path.c_str(), 0);
    // The mode-0 file is read in a child process after DropRoot, because root would read it
    // regardless of mode. The folders are opened to 0777 so only the file's own mode blocks the
    // read, and a failed DropRoot fails the test.
    EXPECT_TRUE(RunInChild([&] {
        ::chmod(folder.Path().c_str(), 0777);
        ::chmod(folder.File("progress").c_str(), 0777);
        if (!DropRoot())
            return false;
        const ProgressLoad load = LoadProgressFile(path);
        return load.Loaded.Empty() && !load.Warning.empty();
    }));
}

// With the folder at 0555 and the file at 0644, a save from the child that has dropped root must
// throw FileError. The file must still read exactly as the earlier save left it.
TEST_F(ProgressFileTest, AFailedWriteLeavesTheOldFile)
{
    Progress old;
    old.RecordSolve(KeyOfFigure(HomeFigure), { 4'000, "2026-12-13T05:10:05Z", false, {} });
    SaveProgressFile(path, old);
    const std::string before = ReadText(path);
    ::chmod(path.c_str(), 0644);
    ::chmod(folder.File("progress").c_str(), 0555);

    Progress newer = old;
    newer.RecordSolve(KeyWithTile4At(3), { 1'000, "2026-12-13T05:11:00Z", false, {} });
    EXPECT_TRUE(RunInChild([&] {
        if (!DropRoot())
            return false;
        try {
            SaveProgressFile(path, newer);
        } catch (const FileError&) {
            return true;
        }
        return false;
    }));
    EXPECT_EQ(ReadText(path), before);
}

} // namespace
} // namespace quadrel
