// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MusicThread.h"
#include "RandomIndex.h"

#include <QList>
#include <QMetaObject>
#include <algorithm>
#include <atomic>
#include <memory>

// Draws the given indexes in turn, then keeps returning the last; counts the draws.
struct ScriptedRandom {
    std::shared_ptr<const QList<std::size_t>> Draws;
    std::shared_ptr<std::atomic<int>> DrawCount = std::make_shared<std::atomic<int>>(0);

    explicit ScriptedRandom(QList<std::size_t> draws)
        : Draws(std::make_shared<const QList<std::size_t>>(std::move(draws)))
    {
    }

    RandomIndex Index() const
    {
        return [draws = Draws, count = DrawCount](std::size_t) {
            const qsizetype position = count->fetch_add(1);
            return draws->at(std::min(position, draws->size() - 1));
        };
    }
};

// Returns once the worker has run every call queued to it so far.
inline void WaitForWorker(MusicThread& music)
{
    QMetaObject::invokeMethod(
        music.Player(), [] {}, Qt::BlockingQueuedConnection);
}
