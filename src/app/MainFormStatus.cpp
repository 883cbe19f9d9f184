// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar: pulled from the game whenever the event loop is about to wait.
#include "StatusBarPanels.h"
#include "TMainForm.h"

#include <QApplication>

// Runs each time the event loop is about to wait. While a message box or dialog is open the
// bar keeps what it showed; it catches up once the command that opened the box has returned.
void TMainForm::ApplicationIdle()
{
    if (QApplication::activeModalWidget())
        return;
    ActionStatusExecute(qApp);
}

void TMainForm::ActionStatusExecute(QObject*)
{
    const auto texts
        = StatusPanelTexts(StatusFigureIndex(), StatusFigureCount(), PuzzleName, GameName);
    for (int panel = 0; panel < StatusBarPanels::PanelCount; ++panel)
        StatusBar->ShowPanelText(panel, texts.at(static_cast<std::size_t>(panel)));
}
