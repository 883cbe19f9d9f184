#pragma once

#include <QString>

class QWidget;

// The confirmation question every command asks: caption "Confirmation", the question icon,
// OK and Cancel. True only when the player chose OK.
bool AskConfirmation(QWidget* parent, const QString& question);
