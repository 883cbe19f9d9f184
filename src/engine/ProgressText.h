// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Progress.h"

#include <optional>
#include <string>
#include <string_view>

namespace quadrel {

// The progress file is a small INI text the player can read:
//
//   [progress]
//   version=1
//
//   [figure <the record's 70 bytes in hexadecimal>]
//   first-solved=2026-12-13T05:10:05Z
//   best-time-ms=83000
//   solves=2
//   hinted=no
//   coverings=<hexadecimal>,<hexadecimal>
//
//   [puzzle default]
//   last-figure=57
inline constexpr int ProgressFileVersion = 1;
// A file beyond this size is not read at all.
inline constexpr std::size_t MaxProgressFileSize = 64 * 1024 * 1024;

struct ProgressParse {
    std::optional<Progress> Loaded; // none when the text is damaged or of another version
    std::string Problem; // why not, with the line number where there is one
};

// All or nothing: any damage gives no progress at all rather than a part of it that might
// be wrong. Unknown keys and sections are skipped, so a later version of the same format
// can add to it.
ProgressParse ParseProgress(std::string_view text);
std::string FormatProgress(const Progress& progress);

std::string HexOfKey(const FigureKey& key);
std::optional<FigureKey> KeyOfHex(std::string_view hex);

} // namespace quadrel
