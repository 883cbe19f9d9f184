// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QLocale>
#include <QString>

class QTextBrowser;

// Context number of the help topic that F1 opens.
inline constexpr int HelpTopicHowToPlay = 1000;

// The game's own help viewer: the HTML help file in a browser window with a contents page,
// Back and Forward. Topics are the file's anchors named "topic" followed by their context
// number; the contents page is the anchor "contents".
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& helpFile, QWidget* owner = nullptr);

    QString HelpFile() const { return File; }
    QTextBrowser* Browser() const { return Viewer; }

    void ShowContents();
    void ShowTopic(int contextNumber);

private:
    void ShowAnchor(const QString& anchor);
    void UpdateTitle();

    QString File;
    QTextBrowser* Viewer = nullptr;
};

// The help in the locale's language where the game has one (quadrel.de.html beside
// quadrel.html), else the help file itself.
QString LocalisedHelpFile(const QString& helpFile, const QLocale& locale);

// The help commands. Both open (or reuse) the help window of the owner and bring it to the
// front; a missing help file shows nothing at all.
void ShowHelpContents(QWidget* owner, const QString& helpFile);
void ShowHelpTopic(QWidget* owner, const QString& helpFile, int contextNumber);
