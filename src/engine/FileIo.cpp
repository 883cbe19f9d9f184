// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileIo.h"

#include "FileError.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quadrel {

namespace {

constexpr std::size_t ReadChunkSize = 64 * 1024;
constexpr mode_t NewFileMode = 0666; // narrowed by the user's umask
constexpr int TemporaryNameAttempts = 100;

// Closes the descriptor however the scope is left.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor)
        : descriptor_(descriptor)
    {
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    int Get() const { return descriptor_; }
    bool IsOpen() const { return descriptor_ >= 0; }
    // Closes now, so that a failure to close (a late write error) can be seen.
    bool Close()
    {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// A symbolic link keeps pointing at the puzzle: the file it names is the one replaced.
std::filesystem::path ResolvedTarget(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::path target = std::filesystem::canonical(path, error);
        if (!error)
            return target;
    }
    return path;
}

// A short hidden name in the target's folder, so the rename stays on one file system and a
// long puzzle name cannot make the temporary name too long.
std::filesystem::path TemporaryName(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter { 0 };
    return target.parent_path()
        / (".quadrel-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)
            + ".tmp");
}

// Flushes the folder's entry for the renamed file; a failure here cannot lose the old file.
void SyncFolder(const std::filesystem::path& target)
{
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.IsOpen())
        ::fsync(descriptor.Get());
}

} // namespace

bool FileExists(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t maxSize)
{
    // Only a regular file is read. Opening without waiting keeps a named pipe from holding
    // the game in open(); the second look, at what was really opened, closes the gap between
    // the two.
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        throw FileError::CannotOpen(path);
    FileDescriptor descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!descriptor.IsOpen() || ::fstat(descriptor.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw FileError::CannotOpen(path);
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxSize)
        throw FileTooLarge(path);

    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::vector<std::uint8_t> chunk(ReadChunkSize);
    for (;;) {
        const ssize_t count = ::read(descriptor.Get(), chunk.data(), chunk.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw FileError::CannotOpen(path);
        }
        if (count == 0)
            break;
        // Some files (those the system makes up as they are read) state no size, or grow.
        if (bytes.size() + static_cast<std::size_t>(count) > maxSize)
            throw FileTooLarge(path);
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
    }
    return bytes;
}

void WriteWholeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes)
{
    const std::filesystem::path target = ResolvedTarget(path);
    std::filesystem::path temporary;
    int descriptorValue = -1;
    for (int attempt = 0; attempt < TemporaryNameAttempts && descriptorValue < 0; ++attempt) {
        temporary = TemporaryName(target);
        descriptorValue
            = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
        if (descriptorValue < 0 && errno != EEXIST)
            break;
    }
    FileDescriptor descriptor(descriptorValue);
    if (!descriptor.IsOpen())
        throw FileError::CannotCreate(path);

    // A replaced puzzle keeps the permissions it had.
    struct stat old { };
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(descriptor.Get(), old.st_mode & ~static_cast<mode_t>(S_IFMT));

    const bool written = WriteAll(descriptor.Get(), bytes) && ::fsync(descriptor.Get()) == 0;
    const bool closed = descriptor.Close();
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw FileError::CannotCreate(path);
    }
    SyncFolder(target);
}

} // namespace quadrel
