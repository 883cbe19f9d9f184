// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ModalAnswers.h"

#include <QEventLoop>
#include <QTimer>
#include <chrono>

// Lets the event loop run until it has nothing left to do and waits, the way the game's own loop
// does between commands. Unlike QTest::qWait, the loop really blocks, so idle work runs.
inline void RunEventLoopUntilIdle(std::chrono::milliseconds settle = std::chrono::milliseconds(30))
{
    QEventLoop loop;
    QTimer::singleShot(settle, &loop, &QEventLoop::quit);
    loop.exec();
}
