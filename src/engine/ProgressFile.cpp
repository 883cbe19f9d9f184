// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressFile.h"

#include "FileError.h"
#include "FileIo.h"
#include "ProgressText.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace quadrel {

namespace {

// Appended to the progress file's full path, so the copy of a damaged file sits beside it in the
// same folder.
constexpr std::string_view DamagedSuffix = ".bad";

// The damaged file is copied, not moved, so it stays where it was until the next solve.
ProgressLoad Unusable(const std::string& path, const std::string& problem)
{
    // With the error-code form, copy_file reports failure through error and returns false. A copy
    // that cannot be made therefore only drops its mention from the warning. overwrite_existing
    // lets a newer damaged file replace an older copy.
    std::error_code error;
    const bool copyKept = std::filesystem::copy_file(path, DamagedProgressCopyPath(path),
        std::filesystem::copy_options::overwrite_existing, error);
    std::string warning
        = "progress file " + path + " not used (" + problem + "); starting with no progress";
    if (copyKept)
        warning += ", a copy is kept as " + DamagedProgressCopyPath(path);
    // Empty progress with a non-empty warning is how the caller tells a damaged file from a
    // missing one.
    return { Progress {}, warning };
}

} // namespace

std::string DamagedProgressCopyPath(const std::string& path)
{
    return path + std::string(DamagedSuffix);
}

ProgressLoad LoadProgressFile(const std::string& path)
{
    std::error_code error;
    // In the error-code form, an absent path gives type not_found. Any other failure gives a type
    // that is not regular, so it falls to "not a file" instead of throwing.
    const auto status = std::filesystem::status(path, error);
    // A missing file is a first start: the default ProgressLoad holds empty progress and no
    // warning.
    if (status.type() == std::filesystem::file_type::not_found)
        return {};
    if (status.type() != std::filesystem::file_type::regular)
        return Unusable(path, "not a file");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // When the size cannot be read, this check is skipped; the parser still refuses text beyond
    // MaxProgressFileSize.
    if (!error && size > MaxProgressFileSize)
        return Unusable(path, "the file is too large");
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const FileError&) {
        return Unusable(path, "cannot be read");
    }
    const ProgressParse parse = ParseProgress(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (parse.Loaded)
        return { *parse.Loaded, {} };
    return Unusable(path, parse.Problem);
}

void SaveProgressFile(const std::string& path, const Progress& progress)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    const std::string text = FormatProgress(progress);
    WriteWholeFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace quadrel
