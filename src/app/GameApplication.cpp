// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameApplication.h"

#include "FileError.h"
#include "FileErrorText.h"
#include "MessageBoxes.h"
#include "TMainForm.h"

#include <QEvent>
#include <new>

GameApplication::GameApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool GameApplication::notify(QObject* receiver, QEvent* event)
{
    // Every event passes through here, so an exception from any handler stops at this point
    // instead of ending the program.
    try {
        return QApplication::notify(receiver, event);
    } catch (const quadrel::FileError& error) {
        // A file error gets the file error box under the game's title with its translated text;
        // anything else gets the plain error box over the active window.
        ShowFileError(activeWindow(), ApplicationTitle, FileErrorText(error));
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so it must be caught first or the generic handler
        // would take it.
        ReportUnexpected(tr("There is not enough memory to finish this command."));
    } catch (const std::exception& error) {
        ReportUnexpected(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ReportUnexpected(tr("An unexpected error ended this command."));
    }
    // After a caught exception the event counts as not handled, and the event loop carries on.
    return false;
}

void GameApplication::CloseAtSessionEnd(TMainForm* window)
{
    // The session manager's request for the data (commitDataRequest) also comes for
    // checkpoints and for logouts that are cancelled later, so it closes nothing.
    connect(this, &GameApplication::QuitRequested, window, [window] {
        if (window->isVisible())
            window->CloseWithoutQuestion();
    });
}

void GameApplication::ReportUnexpected(const QString& text)
{
    ShowError(activeWindow(), text);
}

bool GameApplication::event(QEvent* event)
{
    // QuitRequested is emitted before the base class acts on the quit, so the window closes
    // without the Exit question while it is still open.
    if (event->type() == QEvent::Quit)
        emit QuitRequested();
    return QApplication::event(event);
}
