// SPDX-License-Identifier: GPL-3.0-or-later
// The settings (music, sound, skin) and the Select Skin command.
#include "FileError.h"
#include "FileIo.h"
#include "ProgramPaths.h"
#include "SettingsStore.h"
#include "TMainForm.h"
#include "TPatternPanel.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <cstdint>
#include <vector>

namespace {

const QString SkinExt = QStringLiteral("bmp");
// The skins that come with the game lie in this folder beside the program.
const QString SkinsFolder = QStringLiteral("skins");

// The dialog opens where the game's own skins are, so that choosing one shows something on
// the first day; without that folder it opens in the program's folder.
QString SkinDialogFolder(const QString& programFolder)
{
    const QString shippedSkins = programFolder + SkinsFolder;
    return QFileInfo(shippedSkins).isDir() ? shippedSkins : programFolder;
}

// The chosen file's full path, or nothing when the player cancels.
QString ChooseSkinFile(QWidget* parent, const QString& caption, const QString& folder)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(
        QStringLiteral("%1 (*.%2)").arg(caption, SkinExt)); // "Select Skin (*.bmp)"
    dialog.setDefaultSuffix(SkinExt);
    dialog.selectFile(QString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

// Any picture Qt can read will do; an empty path, a missing file or anything else gives none.
// Only regular files of sensible size are read: a named pipe would keep the game waiting at
// every start, a device would fill its memory.
QPixmap LoadSkin(const QString& path)
{
    if (path.isEmpty())
        return {};
    std::vector<std::uint8_t> bytes;
    try {
        bytes = quadrel::ReadWholeFile(QFile::encodeName(path).toStdString());
    } catch (const quadrel::FileError&) {
        return {};
    }
    QImage picture;
    if (!picture.loadFromData(bytes.data(), static_cast<int>(bytes.size())))
        return {};
    return QPixmap::fromImage(picture);
}

} // namespace

void TMainForm::ReadSettings()
{
    const QString defaultSkin = ProgramPaths::ProgramFileWithExtension(SkinExt);
    const std::optional<StoredSettings> stored = SettingsStore::Read(defaultSkin);
    // A first start wears the skin that comes with the game, named like the program; a player
    // who wants silver chooses a file that is no picture.
    if (!stored) {
        SkinPath = defaultSkin;
        return;
    }
    // Setting a check mark runs no command: no music starts or stops and nothing is written.
    if (stored->MusicEnabled)
        ActionSetMusic->setChecked(*stored->MusicEnabled);
    if (stored->SoundEnabled)
        ActionSetSound->setChecked(*stored->SoundEnabled);
    SkinPath = stored->SkinPath;
}

void TMainForm::WriteSettings()
{
    // A settings file that cannot be written keeps the change for this run only, silently.
    SettingsStore::Write(ActionSetMusic->isChecked(), ActionSetSound->isChecked(), SkinPath);
}

void TMainForm::ActionSelectSkinExecute(QObject* sender)
{
    if (sender) {
        const QString chosen
            = ChooseSkinFile(this, ActionSelectSkin->text(), SkinDialogFolder(ProgramFolder));
        if (chosen.isEmpty())
            return;
        SkinPath = chosen;
        PostInstanceMessage(imSaveSettings, SaveSettingsToken());
    }

    // Neither panel holds the old skin while it is replaced.
    PlayPanel->ClearSkin();
    FigurePanel->ClearSkin();
    SkinBitmap = LoadSkin(SkinPath);
    if (!SkinBitmap.isNull()) {
        PlayPanel->SetSkin(SkinBitmap);
        FigurePanel->SetSkin(SkinBitmap);
    }
    PlayPanel->repaint();
    FigurePanel->repaint();
}
