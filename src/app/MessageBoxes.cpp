// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// Shows one modal box with only an OK button. exec() blocks until the player closes it, and the
// box lives on the stack, so it is gone when this returns.
void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

bool AskConfirmation(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::Question,
        QCoreApplication::translate("MessageBoxes", "Confirmation"), question,
        QMessageBox::Ok | QMessageBox::Cancel, parent);
    // OK is the default button, so Enter confirms. Any other answer, such as Cancel or closing the
    // box, makes this return false.
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

void ShowInformation(QWidget* parent, const QString& text)
{
    ShowBox(parent, QMessageBox::Information,
        QCoreApplication::translate("MessageBoxes", "Information"), text);
}

void ShowError(QWidget* parent, const QString& text)
{
    ShowBox(
        parent, QMessageBox::Critical, QCoreApplication::translate("MessageBoxes", "Error"), text);
}

// Unlike ShowError, the caption is whatever title the caller passes, not the translated "Error".
void ShowFileError(QWidget* parent, const QString& applicationTitle, const QString& text)
{
    ShowBox(parent, QMessageBox::Critical, applicationTitle, text);
}
