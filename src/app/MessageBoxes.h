// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The confirmation question every command asks: caption "Confirmation", the question icon,
// OK and Cancel. True only when the player chose OK.
bool AskConfirmation(QWidget* parent, const QString& question);

// An information box: caption "Information", the information icon, OK.
void ShowInformation(QWidget* parent, const QString& text);

// The game's own error box, which has no caption of its own: titled "Error", the error icon, OK.
void ShowError(QWidget* parent, const QString& text);

// A file that could not be read or written: captioned with the application's title, the error
// icon, OK.
void ShowFileError(QWidget* parent, const QString& applicationTitle, const QString& text);
