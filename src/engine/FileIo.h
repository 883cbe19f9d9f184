// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quadrel {

bool FileExists(const std::string& path);
// Reads a whole file; throws FileError::CannotOpen.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);
// Writes to a temporary file beside the target and renames it over the target, so a failure
// at any point leaves the old file as it was; throws FileError::CannotCreate.
void WriteWholeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace quadrel
