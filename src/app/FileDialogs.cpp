// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileDialogs.h"

#include "ProgramPaths.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Qt's save dialog would hand back a name in a folder that does not exist; this one says so and
// stays open, as it does for a missing file when opening.
class GameFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QString chosen = selectedFiles().value(0);
        const QFileInfo folder(QFileInfo(chosen).absolutePath());
        if (acceptMode() == AcceptSave && !chosen.isEmpty() && !folder.isDir()) {
            QMessageBox::warning(this, windowTitle(),
                QCoreApplication::translate(
                    "FileDialogs", "%1\nPath not found.\nPlease verify the correct path was given.")
                    .arg(chosen));
            return;
        }
        QFileDialog::accept();
    }
};

QString RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& title,
    const QString& folderWord, const QString& extension)
{
    GameFileDialog dialog(parent, title, ProgramPaths::UserFolder(folderWord));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(
        mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The folder keeps its name on disk; the filter speaks the player's language.
    const QByteArray word = folderWord.toUtf8();
    dialog.setNameFilter(
        QStringLiteral("%1 (*.%2)")
            .arg(QCoreApplication::translate("FileDialogs", word.constData()), extension));
    dialog.setDefaultSuffix(extension);
    // The dialog shows the one folder it starts in; it has no bar of places beside it.
    if (QWidget* places = dialog.findChild<QWidget*>(QStringLiteral("sidebar")))
        places->hide();
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString RunOpenFileDialog(
    QWidget* parent, const QString& title, const QString& folderWord, const QString& extension)
{
    return RunFileDialog(parent, QFileDialog::AcceptOpen, title, folderWord, extension);
}

QString RunSaveFileDialog(
    QWidget* parent, const QString& title, const QString& folderWord, const QString& extension)
{
    return RunFileDialog(parent, QFileDialog::AcceptSave, title, folderWord, extension);
}
