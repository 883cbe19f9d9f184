// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Figure.h"
#include "PlayFeedback.h"
#include "PlaySession.h"
#include "TemporaryFolder.h"

#include <array>
#include <string>
#include <vector>

namespace quadrel::testing {

// Keeps what the session asked of the window, in order, as short words.
class RecordingFeedback : public PlayFeedback {
public:
    std::vector<std::string> Calls;
    int Confined = 0;
    int AidsChanges = 0;

    void PlaySound(SoundEffect effect) override
    {
        static const std::array<const char*, 4> names { "won", "get", "put", "rot" };
        Calls.push_back(std::string("sound ") + names.at(static_cast<std::size_t>(effect)));
    }
    void ConfinePointer() override
    {
        ++Confined;
        Calls.push_back("confine");
    }
    void ReleasePointer() override
    {
        --Confined;
        Calls.push_back("release");
    }
    void TileMoved(int, const Rect&) override { }
    void TilesRearranged() override { }
    void FigureShown(bool exists) override
    {
        Calls.push_back(exists ? "figure shown" : "no figure");
    }
    void UnsavedChangesChanged(bool unsaved) override
    {
        Calls.push_back(unsaved ? "unsaved" : "saved");
    }
    void PlayAidsChanged() override { ++AidsChanges; }

    // Only the sounds, the pointer and the figures: what the player notices.
    std::vector<std::string> TakeCalls()
    {
        std::vector<std::string> taken;
        taken.swap(Calls);
        return taken;
    }
};

// The starting square with its parallelogram set apart by a distance that names the figure,
// so that every figure of a test puzzle differs from every other.
inline TFigure NumberedFigure(int number)
{
    TFigure figure = HomeFigure;
    figure[6] = { 140 + 2 * number, 0, 0 };
    return figure;
}

inline std::vector<std::uint8_t> PuzzleBytes(const std::vector<TFigure>& figures)
{
    std::vector<std::uint8_t> bytes;
    for (const TFigure& figure : figures) {
        std::array<std::uint8_t, FigureSize> record {};
        EncodeFigure(figure, record);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

} // namespace quadrel::testing
