// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameModel.h"

#include "Arrangement.h"
#include "ChildProcess.h"
#include "FileError.h"
#include "FileIo.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace quadrel {
namespace {

using testing::Arrange;
using testing::DropRoot;
using testing::ReadBytes;
using testing::RunInChild;
using testing::TemporaryFolder;
using testing::TestDataFile;
using testing::WriteBytes;

using Bytes = std::vector<std::uint8_t>;

// Runs EncodeFigure into a fresh buffer of FigureSize bytes. This gives the exact record a figure
// becomes in the store and in a puzzle file, so tests can compare files and store contents byte
// for byte.
Bytes Encoded(const TFigure& figure)
{
    Bytes bytes(FigureSize);
    EncodeFigure(figure, std::span<std::uint8_t, FigureSize>(bytes.data(), FigureSize));
    return bytes;
}

// A figure unlike HomeFigure: the small triangles and the square moved apart.
TFigure OtherFigure()
{
    // Tiles 0, 1 and 4 get new places, and the other four tiles keep their HomeFigure places.
    TFigure figure = HomeFigure;
    figure[0] = { 100, 232, 0 };
    figure[1] = { 100, 200, 180 };
    figure[4] = { 40, 0, 45 };
    return figure;
}

// Each test gets a fresh GameModel and its own temporary folder, so no puzzle, index or file name
// carries over from one test to the next.
class GameModelTest : public ::testing::Test {
protected:
    GameModel model;
    TemporaryFolder folder;

    // Writes the bytes to a file of that name in this test's folder and returns the full path,
    // ready for LoadPuzzle.
    std::string PuzzleWith(const std::string& name, const Bytes& bytes)
    {
        const std::string path = folder.File(name);
        WriteBytes(path, bytes);
        return path;
    }
};

// Pins the state every other test starts from. Tile i carries tag i and the shape TileShapeIndex
// gives for place i.
TEST_F(GameModelTest, StartsWithSevenTaggedTilesInShapeOrder)
{
    for (int i = 0; i < TileCount; ++i) {
        EXPECT_EQ(model.Tiles[static_cast<std::size_t>(i)].Tag, i);
        EXPECT_EQ(model.Tiles[static_cast<std::size_t>(i)].ShapeIndex(),
            TileShapeIndex[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(model.FigureIndex, 0);
    EXPECT_EQ(model.FigureCount(), 0);
    EXPECT_EQ(model.Figure, TFigure {});
    EXPECT_TRUE(model.FileName.empty());
    EXPECT_EQ(model.SelectedTile, -1);
    EXPECT_EQ(model.SnapTolerance, 7);
}

TEST_F(GameModelTest, LoadingAMissingFileChangesNothing)
{
    const std::string loaded = PuzzleWith("home.pzl", ReadBytes(TestDataFile("home-figure.pzl")));
    ASSERT_TRUE(model.LoadPuzzle(loaded));
    // An index of 3 with only one figure loaded is out of range on purpose: it shows that a failed
    // load leaves the index alone instead of resetting it.
    model.FigureIndex = 3;
    // Nothing catches here, so a missing file and a folder path must both return false without
    // throwing.
    EXPECT_FALSE(model.LoadPuzzle(folder.File("missing.pzl")));
    EXPECT_FALSE(model.LoadPuzzle(folder.Path().string()));
    EXPECT_EQ(model.FileName, loaded);
    EXPECT_EQ(model.FigureCount(), 1);
    EXPECT_EQ(model.FigureIndex, 3);
}

TEST_F(GameModelTest, LoadsTheOneFigureHomePuzzle)
{
    model.FigureIndex = 0;
    ASSERT_TRUE(model.LoadPuzzle(TestDataFile("home-figure.pzl")));
    EXPECT_EQ(model.FileName, TestDataFile("home-figure.pzl"));
    EXPECT_EQ(model.FigureCount(), 1);
    // ReadFigure reports how many bytes it read: FigureSize for a whole record, and 0 when there
    // is none, as the empty-file test shows.
    EXPECT_EQ(model.ReadFigure(), static_cast<int>(FigureSize));
    EXPECT_EQ(model.Figure, HomeFigure);
}

TEST_F(GameModelTest, EmptyFileLoadsAsEmptyPuzzle)
{
    // A zero-byte file is a valid puzzle with no figures, unlike the short or unreadable files in
    // FailedLoads, which throw.
    ASSERT_TRUE(model.LoadPuzzle(PuzzleWith("empty.pzl", {})));
    EXPECT_EQ(model.FigureCount(), 0);
    EXPECT_EQ(model.ReadFigure(), 0);
}

// A record whose small triangle stands at an angle no tile can take.
Bytes UnshowableRecord()
{
    TFigure figure = HomeFigure;
    figure[0].Angle = 1;
    return Encoded(figure);
}

Bytes RandomBytes(std::size_t count)
{
    // A fixed seed makes the noise the same on every run, so a failure can be repeated.
    std::mt19937 random(700);
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// One way a load can fail. asNobody runs the load after DropRoot, which is needed where the
// failure comes from file permissions; message and pathFirst build the expected error text.
struct FailedLoad {
    const char* name;
    // Makes the file in the folder and returns its path.
    std::function<std::string(const TemporaryFolder&)> make;
    bool asNobody;
    const char* message; // the path follows or precedes it
    bool pathFirst;
};

std::string WriteIn(const TemporaryFolder& folder, const std::string& name, const Bytes& bytes)
{
    const std::string path = folder.File(name);
    WriteBytes(path, bytes);
    return path;
}

const FailedLoad FailedLoads[] = {
    { "unreadable file",
        [](const TemporaryFolder& folder) {
            // Mode 0 removes every permission, but a root process could still read the file, which
            // is why this row sets asNobody.
            const std::string path = WriteIn(folder, "locked.pzl", Encoded(HomeFigure));
            ::chmod(path.c_str(), 0);
            return path;
        },
        true, "Cannot open file ", false },
    { "named pipe with no writer",
        [](const TemporaryFolder& folder) {
            // A FIFO with nobody on the writing end. The row expects the open error, and the alarm
            // in the test ends the child if the open waits instead.
            const std::string path = folder.File("pipe.pzl");
            ::mkfifo(path.c_str(), 0666);
            return path;
        },
        false, "Cannot open file ", false },
    { "endless device", [](const TemporaryFolder&) { return std::string("/dev/zero"); }, false,
        "Cannot open file ", false },
    { "file that fails to read",
        [](const TemporaryFolder& folder) {
            // A link to the process's own memory file; the row expects the same open error as the
            // other failures to read.
            const std::string path = folder.File("memory.pzl");
            std::filesystem::create_symlink("/proc/self/mem", path);
            return path;
        },
        false, "Cannot open file ", false },
    { "file over the size limit",
        [](const TemporaryFolder& folder) {
            const std::string path = folder.File("huge.pzl");
            WriteBytes(path, Encoded(HomeFigure));
            // One byte over MaxReadableFileSize makes the size alone the reason for rejection,
            // since the first bytes are a valid record.
            std::filesystem::resize_file(path, MaxReadableFileSize + 1);
            return path;
        },
        false, " is not a puzzle file.", true },
    { "shorter than one record",
        [](const TemporaryFolder& folder) {
            Bytes bytes = Encoded(HomeFigure);
            // One byte short of a whole record, so the file holds no record at all.
            bytes.pop_back();
            return WriteIn(folder, "short.pzl", bytes);
        },
        false, " is not a puzzle file.", true },
    { "random bytes",
        [](const TemporaryFolder& folder) {
            // With the fixed seed, these 700 bytes are expected to hold no record that can be
            // shown.
            return WriteIn(folder, "noise.pzl", RandomBytes(700));
        },
        false, " is not a puzzle file.", true },
    { "whole records of which none can be shown",
        [](const TemporaryFolder& folder) {
            // Two whole records plus a three-byte tail: one record has an angle no tile takes, and
            // the other has tile 5 pushed to MaxFigureExtent. Neither can be shown, so the file is
            // rejected, unlike the file in AnyFileWithOneFigureToShowLoadsAsItIs.
            Bytes bytes = UnshowableRecord();
            TFigure far = HomeFigure;
            far[5].X = MaxFigureExtent;
            const Bytes farBytes = Encoded(far);
            bytes.insert(bytes.end(), farBytes.begin(), farBytes.end());
            bytes.insert(bytes.end(), { 1, 2, 3 });
            return WriteIn(folder, "unshowable.pzl", bytes);
        },
        false, " is not a puzzle file.", true },
};

// A load that fails must leave the puzzle, its name and the current figure as they were, so
// that the next Save Puzzle cannot write a half-loaded puzzle over the player's file.
TEST_F(GameModelTest, FailedLoadChangesNothing)
{
    const std::string loaded = PuzzleWith("home.pzl", ReadBytes(TestDataFile("home-figure.pzl")));
    ::chmod(folder.Path().c_str(), 0755);
    for (const FailedLoad& row : FailedLoads) {
        SCOPED_TRACE(row.name);
        // Reloading before each row gives every row the same starting puzzle. Index 1 is a value
        // the failed load must leave in place.
        ASSERT_TRUE(model.LoadPuzzle(loaded));
        model.FigureIndex = 1;
        const std::string path = row.make(folder);
        // For example, the size row expects path + " is not a puzzle file." and the unreadable row
        // expects "Cannot open file " + path + ".".
        const std::string expected = row.pathFirst ? path + row.message : row.message + path + ".";
        // A child, so that dropping root stays there and a load that hangs ends the test.
        EXPECT_TRUE(RunInChild([&] {
            // After 20 seconds the child gets SIGALRM, whose default action ends it, so a load
            // that blocks (the named pipe) cannot hang the test.
            constexpr unsigned HangSeconds = 20;
            ::alarm(HangSeconds);
            if (row.asNobody && !DropRoot())
                return false;
            // The load must throw FileError; returning normally, with true or false, counts as
            // failure. The check then compares the store with the bytes of the file loaded before.
            try {
                model.LoadPuzzle(path);
            } catch (const FileError& error) {
                return error.what() == expected && model.FileName == loaded
                    && model.Figures.Bytes() == ReadBytes(loaded) && model.FigureIndex == 1;
            }
            return false;
        }));
    }
}

TEST_F(GameModelTest, AnyFileWithOneFigureToShowLoadsAsItIs)
{
    // An unshowable record first, then HomeFigure, then two stray bytes. One showable record is
    // enough; the count takes whole records only (2), and the store keeps every byte, including
    // the bad record and the tail.
    Bytes bytes = UnshowableRecord();
    const Bytes home = Encoded(HomeFigure);
    bytes.insert(bytes.end(), home.begin(), home.end());
    bytes.insert(bytes.end(), { 9, 9 });
    ASSERT_TRUE(model.LoadPuzzle(PuzzleWith("late.pzl", bytes)));
    EXPECT_EQ(model.FigureCount(), 2);
    EXPECT_EQ(model.Figures.Bytes(), bytes);
}

TEST_F(GameModelTest, SeventyFiveByteFileHasOneFigureAndAddingWritesAtByteSeventy)
{
    Bytes bytes = Encoded(OtherFigure());
    bytes.insert(bytes.end(), { 1, 2, 3, 4, 5 });
    // 75 bytes is one whole record of 70 bytes plus a five-byte tail, so the count is 1.
    ASSERT_TRUE(model.LoadPuzzle(PuzzleWith("odd.pzl", bytes)));
    EXPECT_EQ(model.FigureCount(), 1);

    Arrange(model, HomeFigure, 300, 200);
    // Storing a new figure appends at index 1, which is byte 70. The five tail bytes are
    // overwritten, and the store ends at 140 bytes, as expected shows.
    model.StoreFigure(true);
    EXPECT_EQ(model.FigureIndex, 1);
    Bytes expected = Encoded(OtherFigure());
    const Bytes added = Encoded(HomeFigure);
    expected.insert(expected.end(), added.begin(), added.end());
    EXPECT_EQ(model.Figures.Bytes(), expected);
}

TEST_F(GameModelTest, LoadAndSaveReproduceTheFileByteForByte)
{
    Bytes bytes = Encoded(HomeFigure);
    const Bytes second = Encoded(OtherFigure());
    bytes.insert(bytes.end(), second.begin(), second.end());
    // A three-byte tail that is no record; the save must write it back unchanged.
    bytes.insert(bytes.end(), { 0xFF, 0x00, 0x7F });
    const std::string original = PuzzleWith("original.pzl", bytes);

    ASSERT_TRUE(model.LoadPuzzle(original));
    const std::string copy = folder.File("copy.pzl");
    // Saving under a new name makes that name the current file, so the unnamed save below writes
    // to copy.pzl and leaves original.pzl untouched.
    model.SavePuzzle(copy);
    EXPECT_EQ(ReadBytes(copy), bytes);
    EXPECT_EQ(model.FileName, copy);

    // An empty name saves to the current file.
    model.DeleteFigure();
    model.SavePuzzle();
    EXPECT_EQ(ReadBytes(copy).size(), bytes.size() - FigureSize);
    EXPECT_EQ(ReadBytes(original), bytes);
}

TEST_F(GameModelTest, FailedSaveKeepsTheOldFileAndTheName)
{
    const std::string old = PuzzleWith("old.pzl", Encoded(OtherFigure()));
    ::chmod(old.c_str(), 0644);
    ::chmod(folder.Path().c_str(), 0555);
    Arrange(model, HomeFigure);
    model.StoreFigure(true);
    EXPECT_TRUE(RunInChild([&] {
        // As root, the folder mode would not stop the save.
        if (!DropRoot())
            return false;
        try {
            model.SavePuzzle(old);
        } catch (const FileError& error) {
            // Nothing was loaded, so FileName was empty and must stay empty: a failed save does
            // not take on the new name.
            return error.what() == "Cannot create file " + old + "." && model.FileName.empty();
        }
        return false;
    }));
    EXPECT_EQ(ReadBytes(old), Encoded(OtherFigure()));
    // The folder still holds only old.pzl, so the failed save left no other file behind.
    EXPECT_EQ(folder.Names(), std::vector<std::string> { "old.pzl" });

    // A path inside a folder that does not exist fails to be created even as root, so this part
    // needs no child.
    const std::string nowhere = folder.File("missing/new.pzl");
    try {
        model.SavePuzzle(nowhere);
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), "Cannot create file " + nowhere + ".");
    }
}

TEST_F(GameModelTest, StoreOnEmptyStoreMakesTheFirstFigure)
{
    // The offset of 10, 20 does not show up in the record, since the stored bytes equal
    // HomeFigure's.
    Arrange(model, HomeFigure, 10, 20);
    model.StoreFigure(true);
    EXPECT_EQ(model.Figures.Size(), FigureSize);
    EXPECT_EQ(model.FigureIndex, 0);
    EXPECT_EQ(model.Figures.Bytes(), Encoded(HomeFigure));
}

TEST_F(GameModelTest, SameArrangementAtTwoPlacesStoresTheSameBytes)
{
    Arrange(model, OtherFigure(), 17, 250);
    model.StoreFigure(true);
    Arrange(model, OtherFigure(), 400, 3);
    model.StoreFigure(true);
    const Bytes& bytes = model.Figures.Bytes();
    ASSERT_EQ(bytes.size(), 2 * FigureSize);
    // The first record equals the second byte for byte, so where the arrangement sat in the play
    // area does not reach the record.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + FigureSize, bytes.begin() + FigureSize));
    EXPECT_EQ(model.Figure, OtherFigure());

    // After storing, tile positions relative to the arrangement start at 0 on both axes, and every
    // Matched flag is cleared.
    int smallestX = model.Tiles[0].RelX;
    int smallestY = model.Tiles[0].RelY;
    for (const TileModel& tile : model.Tiles) {
        smallestX = std::min(smallestX, tile.RelX);
        smallestY = std::min(smallestY, tile.RelY);
        EXPECT_FALSE(tile.Matched);
    }
    EXPECT_EQ(smallestX, 0);
    EXPECT_EQ(smallestY, 0);
}

// Three figures and no current one (FigureIndex == FigureCount).
class NoCurrentFigure : public GameModelTest {
protected:
    void SetUp() override
    {
        // Each figure is HomeFigure arranged at a different offset: (0, 0), (1, 1) and (2, 2).
        for (int i = 0; i < 3; ++i) {
            Arrange(model, HomeFigure, i, i);
            model.StoreFigure(true);
        }
        model.FigureIndex = model.FigureCount();
    }
};

TEST_F(NoCurrentFigure, DeleteRemovesTheLastAndStaysOnePastIt)
{
    // With no current figure, delete takes the last record, and the index again points one past
    // the end: 2 of 2.
    model.DeleteFigure();
    EXPECT_EQ(model.FigureCount(), 2);
    EXPECT_EQ(model.FigureIndex, 2);
}

TEST_F(NoCurrentFigure, UpdateAppendsAFourthFigureAndNamesIt)
{
    Arrange(model, OtherFigure());
    // StoreFigure(false) with no current figure appends it as figure 3 and makes it current. The
    // read that follows loads it into Figure.
    model.StoreFigure(false);
    EXPECT_EQ(model.FigureCount(), 4);
    EXPECT_EQ(model.FigureIndex, 3);
    EXPECT_EQ(model.ReadFigure(), static_cast<int>(FigureSize));
    EXPECT_EQ(model.Figure, OtherFigure());
}

TEST_F(GameModelTest, ClearEmptiesTheStoreAndNameButKeepsTheIndex)
{
    ASSERT_TRUE(model.LoadPuzzle(TestDataFile("home-figure.pzl")));
    // An index past the figure count on purpose, to show that Clear leaves it as it is.
    model.FigureIndex = 5;
    model.Clear();
    EXPECT_EQ(model.Figures.Size(), 0u);
    EXPECT_TRUE(model.FileName.empty());
    EXPECT_EQ(model.FigureIndex, 5);
}

TEST_F(GameModelTest, DeleteOnEmptyStoreChangesNothing)
{
    // Deleting from an empty store removes nothing and keeps the index at 0.
    model.FigureIndex = 0;
    model.DeleteFigure();
    EXPECT_EQ(model.Figures.Size(), 0u);
    EXPECT_EQ(model.FigureIndex, 0);
}

} // namespace
} // namespace quadrel
