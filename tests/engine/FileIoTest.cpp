// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileIo.h"

#include "ChildProcess.h"
#include "Figure.h"
#include "FileError.h"
#include "TemporaryFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quadrel {
namespace {

using testing::DropRoot;
using testing::ReadBytes;
using testing::RunInChild;
using testing::TemporaryFolder;
using testing::WriteBytes;

// The old and new contents differ in length and value, so a read shows at once which file
// survived; NewBytes is one full record.
const std::vector<std::uint8_t> OldBytes { 1, 2, 3, 4, 5 };
const std::vector<std::uint8_t> NewBytes(FigureSize, 0x5A);

// NewBytes is FigureSize bytes long, more than this limit, so writing it fails, while the 5-byte
// OldBytes fits.
constexpr rlim_t FullDiskBytes = 10;

// Files cannot grow past a few bytes, as on a full disk.
bool FillDisk()
{
    // RLIMIT_FSIZE caps the size of files this process writes; growing a file past it raises
    // SIGXFSZ, which would end the process, so the signal is ignored and the write returns an
    // error instead.
    const rlimit limit { FullDiskBytes, FullDiskBytes };
    return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// True when writing throws "Cannot create file <path>."
bool SaveFailsWithCannotCreate(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // Returns false when the write succeeds or throws a FileError with some other message; any
    // other exception passes through.
    try {
        WriteWholeFileAtomically(path, bytes);
    } catch (const FileError& error) {
        return error.what() == "Cannot create file " + path + ".";
    }
    return false;
}

TEST(FileError, MessagesNameThePath)
{
    EXPECT_STREQ(FileError::CannotOpen("/a/b.pzl").what(), "Cannot open file /a/b.pzl.");
    EXPECT_STREQ(FileError::CannotCreate("/a/b.pzl").what(), "Cannot create file /a/b.pzl.");
}

TEST(FileIo, ReadsWhatWasWritten)
{
    TemporaryFolder folder;
    const std::string path = folder.File("puzzle.pzl");
    // 200000 bytes of i * 7, truncated to a byte, give a file far larger than a record, with
    // varied content.
    std::vector<std::uint8_t> large(200'000);
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<std::uint8_t>(i * 7);
    WriteWholeFileAtomically(path, large);
    EXPECT_EQ(ReadWholeFile(path), large);
    // Writing an empty buffer must leave an empty file rather than keep the old content.
    WriteWholeFileAtomically(path, {});
    EXPECT_TRUE(ReadWholeFile(path).empty());
    // The folder holds only the puzzle afterwards, so no temporary file is left after a save that
    // succeeds.
    EXPECT_EQ(folder.Names(), std::vector<std::string> { "puzzle.pzl" });
}

TEST(FileIo, FileExistsOnlyForFiles)
{
    TemporaryFolder folder;
    WriteBytes(folder.File("here.pzl"), OldBytes);
    EXPECT_TRUE(FileExists(folder.File("here.pzl")));
    EXPECT_FALSE(FileExists(folder.File("missing.pzl")));
    // A folder that exists still does not count as a file, and neither does the empty path.
    EXPECT_FALSE(FileExists(folder.Path().string()));
    EXPECT_FALSE(FileExists(""));
}

TEST(FileIo, ReadingWhatCannotBeReadThrowsCannotOpen)
{
    TemporaryFolder folder;
    // A missing file and a folder both fail with the same "Cannot open file" message.
    for (const std::string& path : { folder.File("missing.pzl"), folder.Path().string() }) {
        try {
            ReadWholeFile(path);
            ADD_FAILURE() << path << " was read";
        } catch (const FileError& error) {
            EXPECT_EQ(error.what(), "Cannot open file " + path + ".");
        }
    }
}

// Only regular files are read, and none larger than the reader takes: a named pipe must not
// hold the game in open(), a device must not fill its memory.
TEST(FileIo, ReadsOnlyRegularFilesUpToTheLimit)
{
    // A named pipe opened for reading would block until a writer appears, so it is created here to
    // show that the reader refuses it.
    TemporaryFolder folder;
    const std::string pipe = folder.File("pipe.pzl");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const std::string ten = folder.File("ten.pzl");
    WriteBytes(ten, std::vector<std::uint8_t>(10, 7));
    struct Case {
        std::string path;
        std::size_t limit;
        enum { Read, CannotOpen, TooLarge } outcome;
    };
    // The 10-byte file is read at a limit of 10 and refused at a limit of 9.
    const Case cases[] = {
        { ten, 10, Case::Read },
        { ten, 9, Case::TooLarge },
        // The system makes this file up as it is read and states its size as 0.
        { "/proc/self/maps", 16, Case::TooLarge },
        { pipe, MaxReadableFileSize, Case::CannotOpen },
        { "/dev/zero", MaxReadableFileSize, Case::CannotOpen },
        { "/dev/null", MaxReadableFileSize, Case::CannotOpen },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.path + " limit " + std::to_string(row.limit));
        // Each row runs in a child process, and alarm ends that child after HangSeconds, so a read
        // that blocks fails the row instead of stopping the whole suite.
        EXPECT_TRUE(RunInChild([&] {
            constexpr unsigned HangSeconds = 20;
            ::alarm(HangSeconds);
            try {
                // Success here counts only when exactly the 10 bytes came back and the row
                // expected a read.
                return ReadWholeFile(row.path, row.limit).size() == 10 && row.outcome == Case::Read;
            } catch (const FileTooLarge& error) {
                return row.outcome == Case::TooLarge
                    && error.what() == "Cannot open file " + row.path + ".";
            } catch (const FileError& error) {
                return row.outcome == Case::CannotOpen
                    && error.what() == "Cannot open file " + row.path + ".";
            }
        }));
    }
}

// A save that replaces a file must keep the file's mode, here 0640, rather than take the default
// mode of a newly created file.
TEST(FileIo, ReplacingKeepsThePermissionsOfTheOldFile)
{
    TemporaryFolder folder;
    const std::string path = folder.File("puzzle.pzl");
    WriteBytes(path, OldBytes);
    ::chmod(path.c_str(), 0640);
    WriteWholeFileAtomically(path, NewBytes);
    struct stat info { };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// The link must stay a link and its target must get the new bytes, so the save writes to the file
// the link names instead of putting a new file where the link is.
TEST(FileIo, SavingThroughASymbolicLinkReplacesTheFileItNames)
{
    TemporaryFolder folder;
    WriteBytes(folder.File("real.pzl"), OldBytes);
    std::filesystem::create_symlink(folder.File("real.pzl"), folder.File("link.pzl"));
    WriteWholeFileAtomically(folder.File("link.pzl"), NewBytes);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.pzl")));
    EXPECT_EQ(ReadBytes(folder.File("real.pzl")), NewBytes);
}

// A save that fails must leave the old puzzle as it was and no temporary file behind.
TEST(FileIo, FailedSaveInReadOnlyFolderKeepsTheOldFile)
{
    // The file is readable but the folder is 0555, so no file can be created beside the puzzle.
    TemporaryFolder folder;
    const std::string path = folder.File("puzzle.pzl");
    WriteBytes(path, OldBytes);
    ::chmod(path.c_str(), 0644);
    ::chmod(folder.Path().c_str(), 0555);

    EXPECT_TRUE(
        RunInChild([&] { return DropRoot() && SaveFailsWithCannotCreate(path, NewBytes); }));
    // The old bytes and a folder holding only the puzzle show that nothing was replaced and no
    // temporary file stayed.
    EXPECT_EQ(ReadBytes(path), OldBytes);
    EXPECT_EQ(folder.Names(), std::vector<std::string> { "puzzle.pzl" });
}

TEST(FileIo, FailedSaveOnFullDiskKeepsTheOldFile)
{
    TemporaryFolder folder;
    const std::string path = folder.File("puzzle.pzl");
    WriteBytes(path, OldBytes);

    // The size limit is set in a child process, so it does not reach the test process or the
    // checks that follow.
    EXPECT_TRUE(
        RunInChild([&] { return FillDisk() && SaveFailsWithCannotCreate(path, NewBytes); }));
    EXPECT_EQ(ReadBytes(path), OldBytes);
    EXPECT_EQ(folder.Names(), std::vector<std::string> { "puzzle.pzl" });
}

TEST(FileIo, FailedSaveIntoMissingFolderThrowsCannotCreate)
{
    TemporaryFolder folder;
    const std::string path = folder.File("missing/puzzle.pzl");
    // No folder is created on the way, so the temporary folder stays empty.
    EXPECT_TRUE(SaveFailsWithCannotCreate(path, NewBytes));
    EXPECT_TRUE(folder.Names().empty());
}

TEST(FileIo, FailedRenameRemovesTheTemporaryFile)
{
    // A folder in the way of the puzzle's name cannot be replaced by a file.
    TemporaryFolder folder;
    const std::string path = folder.File("puzzle.pzl");
    // A folder that holds a file cannot be replaced by renaming a file over it, so the last step
    // of the save fails.
    std::filesystem::create_directory(path);
    WriteBytes(folder.File("puzzle.pzl/inside"), OldBytes);

    EXPECT_TRUE(SaveFailsWithCannotCreate(path, NewBytes));
    // The folder and its content remain, and the folder listing shows the temporary file is gone.
    EXPECT_EQ(ReadBytes(folder.File("puzzle.pzl/inside")), OldBytes);
    EXPECT_EQ(folder.Names(), std::vector<std::string> { "puzzle.pzl" });
}

} // namespace
} // namespace quadrel
