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
#include <memory>

// What a modal box or file dialog showed when it was answered.
struct SeenModal {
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

inline SeenModal SeenBox(const QMessageBox* box)
{
    SeenModal seen;
    seen.Title = box->windowTitle();
    seen.Text = box->text();
    seen.Icon = box->icon();
    seen.Buttons = box->standardButtons();
    return seen;
}

inline SeenModal SeenDialog(const QFileDialog* dialog)
{
    SeenModal seen;
    seen.IsFileDialog = true;
    seen.Title = dialog->windowTitle();
    seen.NameFilters = dialog->nameFilters();
    seen.DefaultSuffix = dialog->defaultSuffix();
    seen.Folder = dialog->directory().absolutePath();
    seen.AcceptMode = dialog->acceptMode();
    seen.FileMode = dialog->fileMode();
    seen.Native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
    seen.ConfirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    const auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    seen.InitialFileName = nameField ? nameField->text() : QStringLiteral("<no name field>");
    const QWidget* places = dialog->findChild<QWidget*>(QStringLiteral("sidebar"));
    seen.PlacesShown = places && places->isVisible();
    return seen;
}

// Answers the modal boxes and file dialogs a command opens, one after the other, the way a
// player would: clicking a box's button, or typing a name into a file dialog and pressing its
// accept button. Each expected window is written "Title=answer": a box's answer is the name of
// the button ("Ok", "Cancel", "Yes", "No", "Save", "Discard"), a dialog's is the file name to type,
// or "cancel". Windows nobody expected are recorded and cancelled, so a test never hangs on them.
class ModalAnswers : public QObject {
public:
    using Seen = SeenModal;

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
        if (!active || active == BeingAnswered) {
            Reappeared = nullptr;
            return;
        }
        // A window answered before is active again once the box over it has closed, but it may
        // be closing itself (a file dialog accepting after its overwrite question): it is
        // answered again only if it is still the active window at the next poll.
        if (Met.contains(active) && Reappeared != active) {
            Reappeared = active;
            return;
        }
        Reappeared = nullptr;
        BeingAnswered = active;
        Met << active;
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
        Answered << SeenBox(box);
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
        Answered << SeenDialog(dialog);
        auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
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
    QList<QPointer<QWidget>> Met;
    QPointer<QWidget> Reappeared;
};

// The next modal box or file dialog, once one of the watches below has met it: what it showed,
// and whether it came at all. The watch ends with this record.
struct NextModal : SeenModal {
    bool Seen = false;
    QTimer Poll;
};

// Waits for the next modal window of type Window, records what it showed and answers it at once.
template <typename Window, typename Record, typename Answer>
std::shared_ptr<NextModal> WatchNextModal(Record record, Answer answer)
{
    constexpr int PollInterval = 10;
    auto seen = std::make_shared<NextModal>();
    const std::weak_ptr<NextModal> watch = seen;
    QObject::connect(&seen->Poll, &QTimer::timeout, [watch, record, answer] {
        const auto next = watch.lock();
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!next || !window)
            return;
        static_cast<SeenModal&>(*next) = record(window);
        next->Seen = true;
        next->Poll.stop();
        answer(window);
    });
    seen->Poll.start(PollInterval);
    return seen;
}

// Clicks answer on the next modal message box, as a player would.
inline std::shared_ptr<NextModal> AnswerNextMessageBox(QMessageBox::StandardButton answer)
{
    return WatchNextModal<QMessageBox>(SeenBox, [answer](QMessageBox* box) {
        if (QAbstractButton* button = box->button(answer))
            button->click();
    });
}

// Picks chosen in the next modal file dialog (the player types the full path into the file name
// box and presses Open), or cancels it when chosen is empty.
inline std::shared_ptr<NextModal> AnswerNextFileDialog(const QString& chosen)
{
    return WatchNextModal<QFileDialog>(SeenDialog, [chosen](QFileDialog* dialog) {
        if (chosen.isEmpty()) {
            dialog->reject();
            return;
        }
        if (auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            fileName->setText(chosen);
        static_cast<QDialog*>(dialog)->accept();
    });
}
