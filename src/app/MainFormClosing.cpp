// SPDX-License-Identifier: GPL-3.0-or-later
// Every way the window closes: the Exit command, the close box and other close requests (which
// ask the Exit question, and what to do with unsaved Puzzle Wizard work), and the end of the
// session or a termination signal (which ask nothing, and keep unsaved work for the next start).
#include "MessageBoxes.h"
#include "TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>

void TMainForm::ActionExitExecute(QObject*)
{
    if (AskExitQuestion())
        CloseAnswered();
}

bool TMainForm::AskExitQuestion()
{
    // A second close request while the question is open is already being answered.
    if (exitQuestionOpen_)
        return false;
    exitQuestionOpen_ = true;
    // The session may end while either question is open; then it closes without them.
    const bool confirmed = AskConfirmation(this, tr("Exit %1?").arg(ApplicationTitle))
        && !closingWithoutQuestion_ && KeepChangesBefore(quadrel::SessionCommand::Exit);
    exitQuestionOpen_ = false;
    return confirmed;
}

void TMainForm::CloseWithoutQuestion()
{
    // Nobody is there to answer, so nothing unsaved is thrown away.
    if (!closingWithoutQuestion_)
        KeepUnsavedFiguresForNextStart();
    CloseAnswered();
}

void TMainForm::CloseAnswered()
{
    closingWithoutQuestion_ = true;
    // Boxes and dialogs still open are cancelled first, so their loops end with the window.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        if (QApplication::activeModalWidget() == modal)
            break;
    }
    close();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The close box, Alt+F4 and every other close request go through the Exit question. The
    // session may end while it is open, which cancels it and closes without asking.
    if (!closingWithoutQuestion_ && !AskExitQuestion() && !closingWithoutQuestion_) {
        event->ignore();
        return;
    }
    closingWithoutQuestion_ = true;
    event->accept();
}
