// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>

// Picks an index below count (count is at least 1). The game draws from a generator seeded
// from the clock; tests hand in their own, so every draw is known beforehand.
using RandomIndex = std::function<std::size_t(std::size_t count)>;

RandomIndex ClockSeededRandomIndex();
