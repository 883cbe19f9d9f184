// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <stdlib.h>
#include <string>
#include <vector>

namespace quadrel::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates the folder. If
    // it fails, path_ stays empty.
    TemporaryFolder()
    {
        std::string pattern
            = (std::filesystem::temp_directory_path() / "quadrel-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    // Owner permissions are added back first, so a folder that a test made unreadable or
    // unwritable can still be removed. The error_code overloads keep the destructor from throwing.
    ~TemporaryFolder()
    {
        std::error_code error;
        std::filesystem::permissions(
            path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        // directory_iterator yields entries in no set order, so callers must not rely on the order
        // of the names.
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(
        reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // istreambuf_iterator copies the raw bytes, whitespace included. A file that cannot be opened
    // gives an empty vector.
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

inline std::string TestDataFile(const std::string& name)
{
    // QUADREL_TEST_DATA has to expand to a string naming the data folder.
    return std::string(QUADREL_TEST_DATA) + "/" + name;
}

} // namespace quadrel::testing
