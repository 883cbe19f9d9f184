// SPDX-License-Identifier: GPL-3.0-or-later
// A progress file's text either loads whole or not at all, and what loads is written back
// as text that loads to the same progress.
#include "ProgressText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const quadrel::ProgressParse parse
        = quadrel::ParseProgress(std::string_view(reinterpret_cast<const char*>(data), size));
    if (parse.Loaded.has_value() == parse.Problem.empty()) {
        if (!parse.Loaded)
            return 0;
        const quadrel::ProgressParse again
            = quadrel::ParseProgress(quadrel::FormatProgress(*parse.Loaded));
        if (!again.Loaded || !(*again.Loaded == *parse.Loaded))
            std::abort();
        return 0;
    }
    std::abort();
}
