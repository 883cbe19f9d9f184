// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

class TMainForm;

// The game's application object. An exception that escapes a command or an event handler
// ends only that command: the player sees an error box and the game goes on. A request to
// quit the whole application, which is how the desktop session's real end arrives (a
// checkpoint or a logout that is later cancelled asks only for the data), is handed to the
// window before Qt closes the windows.
class GameApplication : public QApplication {
    Q_OBJECT
public:
    GameApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
    // The window closes without the Exit question when the session ends, and only then.
    void CloseAtSessionEnd(TMainForm* window);

signals:
    void QuitRequested();

protected:
    bool event(QEvent* event) override;

private:
    void ReportUnexpected(const QString& text);
};
