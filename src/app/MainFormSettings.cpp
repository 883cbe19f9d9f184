// SPDX-License-Identifier: GPL-3.0-or-later
// The settings (music, sound, skin) and the Select Skin command.
#include "Bitmap.h"
#include "BitmapHeader.h"
#include "BitmapImage.h"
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
#include <algorithm>
#include <array>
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
    // The skins that come with the game are plain BMP files, which the game reads itself,
    // much faster than Qt, whose reader also tries every image plugin first. A depth that Qt
    // would show differently (16 bits) or not at all (2 bits) is left to Qt.
    const std::size_t size = bytes.size();
    const quadrel::Bitmap bitmap(std::move(bytes));
    // A BMP cut short is not handed on: Qt would show the rows it never read as whatever
    // memory its picture was given.
    if (bitmap.Status() == quadrel::BitmapStatus::Truncated
        && size >= quadrel::BitmapHeader::HeadersSize)
        return {};
    constexpr std::array sameAsQt { 1, 4, 8, 24, 32 };
    QImage picture;
    if (!bitmap.IsEmpty()
        && std::find(sameAsQt.begin(), sameAsQt.end(), bitmap.BitsPerPixel()) != sameAsQt.end())
        picture = ImageFromBitmap(bitmap);
    else if (!picture.loadFromData(bitmap.Bytes().data(), static_cast<int>(bitmap.Bytes().size())))
        return {};
    return QPixmap::fromImage(std::move(picture));
}

} // namespace

void TMainForm::ReadSettings()
{
    const QString defaultSkin = ProgramPaths::ProgramFileWithExtension(SkinExt);
    const std::optional<StoredSettings> stored = SettingsStore::Read(defaultSkin);
    // A first start wears the skin that comes with the game, named like the program; a player
    // who wants silver chooses a file that is no picture.
    if (!stored) {
        skinPath_ = defaultSkin;
        return;
    }
    // Setting a check mark runs no command: no music starts or stops and nothing is written.
    if (stored->MusicEnabled)
        actionSetMusic_->setChecked(*stored->MusicEnabled);
    if (stored->SoundEnabled)
        actionSetSound_->setChecked(*stored->SoundEnabled);
    skinPath_ = stored->SkinPath;
}

void TMainForm::WriteSettings()
{
    // A settings file that cannot be written keeps the change for this run only, silently.
    SettingsStore::Write(actionSetMusic_->isChecked(), actionSetSound_->isChecked(), skinPath_);
}

void TMainForm::ActionSelectSkinExecute(QObject* sender)
{
    if (sender) {
        const QString chosen
            = ChooseSkinFile(this, actionSelectSkin_->text(), SkinDialogFolder(programFolder_));
        if (chosen.isEmpty())
            return;
        skinPath_ = chosen;
        PostInstanceMessage(imSaveSettings, SaveSettingsToken());
    }

    // Neither panel holds the old skin while it is replaced.
    playPanel_->ClearSkin();
    figurePanel_->ClearSkin();
    skinBitmap_ = LoadSkin(skinPath_);
    if (!skinBitmap_.isNull()) {
        playPanel_->SetSkin(skinBitmap_);
        figurePanel_->SetSkin(skinBitmap_);
    }
    playPanel_->repaint();
    figurePanel_->repaint();
}
