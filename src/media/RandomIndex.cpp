// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomIndex.h"

#include <chrono>
#include <memory>
#include <random>

RandomIndex ClockSeededRandomIndex()
{
    const auto seed = static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count());
    // Held by a shared pointer, so every copy of the returned function advances the same generator
    // instead of repeating its draws.
    auto generator = std::make_shared<std::mt19937>(seed);
    return [generator](std::size_t count) {
        std::uniform_int_distribution<std::size_t> pick(0, count - 1);
        return pick(*generator);
    };
}
