// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Answers the modal boxes and file dialogs a command opens, one after the other, the way a
// player would: clicking a box's button, or typing a name into a file dialog and pressing its
// accept button. Each expected window is written "Title=answer": a box's answer is the name of
// the button ("Ok", "Cancel", "Yes", "No", "Save", "Discard"), a dialog's is the file name to type,
// or "cancel". Windows nobody expected are recorded and cancelled, so a test never hangs on them.
class ModalAnswers : public QObject {
public:
    // What a modal window showed when it was answered.
    struct Seen {
        QString Title;
        QString Text;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons Buttons;
        bool IsFileDialog = false;
        QStringList NameFilters;
        QString DefaultSuffix;
        QString Folder;
        QString InitialFileName;
        QFileDialog::AcceptMode AcceptMode = QFileDialog::AcceptOpen;
        QFileDialog::FileMode FileMode = QFileDialog::AnyFile;
        bool Native = true;
        bool ConfirmsOverwrite = false;
        bool PlacesShown = true;
    };

    explicit ModalAnswers(QStringList script)
        : Script(std::move(script))
    {
        constexpr int PollInterval = 10;
        connect(&Poll, &QTimer::timeout, this, &ModalAnswers::AnswerActiveWindow);
        Poll.start(PollInterval);
    }

    QList<Seen> Answered;

    // "Title=answer" for every window met, in order, unexpected ones as "Title=unexpected":
    // equal to the script when every window came as expected.
    QStringList Transcript() const { return Log; }

private:
    void AnswerActiveWindow()
    {
        QWidget* active = QApplication::activeModalWidget();
        // The answer to this window is on its way; it closes at the next turn of the loop.
        if (!active || active == BeingAnswered)
            return;
        BeingAnswered = active;
        if (Script.isEmpty()) {
            Log << active->windowTitle() + QStringLiteral("=unexpected");
            QTimer::singleShot(0, active, [active] { active->close(); });
            return;
        }
        const QString answer = Script.takeFirst().section(QLatin1Char('='), 1);
        Log << active->windowTitle() + QLatin1Char('=') + answer;
        if (auto* box = qobject_cast<QMessageBox*>(active))
            AnswerBox(box, answer);
        else if (auto* dialog = qobject_cast<QFileDialog*>(active))
            AnswerDialog(dialog, answer);
        else
            QTimer::singleShot(0, active, [active] { active->close(); });
    }

    void AnswerBox(QMessageBox* box, const QString& answer)
    {
        Seen seen;
        seen.Title = box->windowTitle();
        seen.Text = box->text();
        seen.Icon = box->icon();
        seen.Buttons = box->standardButtons();
        Answered << seen;
        QAbstractButton* button = nullptr;
        for (QAbstractButton* candidate : box->buttons()) {
            const auto standard = box->standardButton(candidate);
            if (ButtonName(standard) == answer)
                button = candidate;
        }
        QPointer<QMessageBox> watched(box);
        QTimer::singleShot(0, box, [watched, button] {
            if (!watched)
                return;
            if (button)
                button->click();
            else
                watched->close();
        });
    }

    void AnswerDialog(QFileDialog* dialog, const QString& answer)
    {
        Seen seen;
        seen.IsFileDialog = true;
        seen.Title = dialog->windowTitle();
        seen.NameFilters = dialog->nameFilters();
        seen.DefaultSuffix = dialog->defaultSuffix();
        seen.Folder = dialog->directory().absolutePath();
        seen.AcceptMode = dialog->acceptMode();
        seen.FileMode = dialog->fileMode();
        seen.Native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        seen.ConfirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        seen.InitialFileName = nameField ? nameField->text() : QStringLiteral("<no name field>");
        const QWidget* places = dialog->findChild<QWidget*>(QStringLiteral("sidebar"));
        seen.PlacesShown = places && places->isVisible();
        Answered << seen;
        QPointer<QFileDialog> watched(dialog);
        QTimer::singleShot(0, dialog, [watched, nameField, answer] {
            if (!watched)
                return;
            if (answer == QStringLiteral("cancel") || !nameField) {
                watched->reject();
                return;
            }
            nameField->setFocus();
            nameField->clear();
            TypeText(nameField, answer);
            const auto* buttons
                = watched->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            const auto role = watched->acceptMode() == QFileDialog::AcceptOpen
                ? QDialogButtonBox::Open
                : QDialogButtonBox::Save;
            if (QPushButton* accept = buttons ? buttons->button(role) : nullptr)
                accept->click();
            else
                QTest::keyClick(nameField, Qt::Key_Return);
        });
    }

    // Key by key; letters beyond ASCII arrive as key presses carrying their text.
    static void TypeText(QWidget* field, const QString& text)
    {
        constexpr char16_t LastAscii = 127;
        for (const QChar letter : text) {
            if (letter.unicode() <= LastAscii)
                QTest::keyClick(field, letter.toLatin1());
            else
                QTest::sendKeyEvent(
                    QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        }
    }

    static QString ButtonName(QMessageBox::StandardButton button)
    {
        switch (button) {
        case QMessageBox::Ok:
            return QStringLiteral("Ok");
        case QMessageBox::Cancel:
            return QStringLiteral("Cancel");
        case QMessageBox::Yes:
            return QStringLiteral("Yes");
        case QMessageBox::No:
            return QStringLiteral("No");
        case QMessageBox::Save:
            return QStringLiteral("Save");
        case QMessageBox::Discard:
            return QStringLiteral("Discard");
        default:
            return {};
        }
    }

    QStringList Script;
    QStringList Log;
    QTimer Poll;
    QPointer<QWidget> BeingAnswered;
};
