// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace figures {

// A whole decimal number and nothing else.
inline std::optional<int> ParseInteger(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A count or a figure number: 1 or more.
inline std::optional<int> ParsePositive(std::string_view text)
{
    const std::optional<int> value = ParseInteger(text);
    return value && *value > 0 ? value : std::nullopt;
}

} // namespace figures
