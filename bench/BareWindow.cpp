// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that the game's start is measured against: a plain Qt main window with a menu bar,
// a tool bar and a status bar, the same size as the game's and nothing else. Started by
//   bash scripts/measure-window.sh
// beside the game.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt Window"));

    QToolBar* toolBar = window.addToolBar(QStringLiteral("Tools"));
    const char* const menus[] = { "&Game", "&Web", "&Help" };
    for (const char* title : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int item = 1; item <= 4; ++item) {
            QAction* action = menu->addAction(QStringLiteral("Command %1").arg(item));
            toolBar->addAction(action);
        }
    }
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(640, 430);
    window.show();
    return QApplication::exec();
}
