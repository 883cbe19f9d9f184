// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The game's file dialogs: Qt's own widget dialog titled with the command's caption, one filter
// built from the folder word and the extension ("Games (*.gm)"), the extension as the default
// suffix, the folder named by the word ("Games", "Duvarar") as the starting place and an empty
// file name each time. Each returns the chosen full path, or an empty string when the player
// cancelled.

// Only an existing file is accepted.
QString RunOpenFileDialog(
    QWidget* parent, const QString& title, const QString& folderWord, const QString& extension);

// Asks before an existing file is replaced; the file's folder must exist.
QString RunSaveFileDialog(
    QWidget* parent, const QString& title, const QString& folderWord, const QString& extension);
