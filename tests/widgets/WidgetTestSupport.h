// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <memory>

// Lets the event loop run until it has nothing left to do and waits, the way the game's own loop
// does between commands. Unlike QTest::qWait, the loop really blocks, so idle work runs.
inline void RunEventLoopUntilIdle(std::chrono::milliseconds settle = std::chrono::milliseconds(30))
{
    QEventLoop loop;
    QTimer::singleShot(settle, &loop, &QEventLoop::quit);
    loop.exec();
}

// What a message box showed before the test answered it. The watch ends with this record.
struct SeenMessageBox {
    bool Seen = false;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    QTimer Poll;
};

// Waits for the next modal message box, records it and clicks answer on it, as a player would.
inline std::shared_ptr<SeenMessageBox> AnswerNextMessageBox(QMessageBox::StandardButton answer)
{
    constexpr int PollInterval = 10;
    auto seen = std::make_shared<SeenMessageBox>();
    const std::weak_ptr<SeenMessageBox> watch = seen;
    QObject::connect(&seen->Poll, &QTimer::timeout, [watch, answer] {
        const auto record = watch.lock();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!record || !box)
            return;
        record->Seen = true;
        record->Title = box->windowTitle();
        record->Text = box->text();
        record->Icon = box->icon();
        record->Buttons = box->standardButtons();
        record->Poll.stop();
        if (QAbstractButton* button = box->button(answer))
            button->click();
    });
    seen->Poll.start(PollInterval);
    return seen;
}
