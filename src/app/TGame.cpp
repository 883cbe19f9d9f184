// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGame.h"

#include "BitmapImage.h"
#include "NativePath.h"
#include "Silhouette.h"
#include "TFigureImage.h"

#include <QEvent>
#include <QFile>

// Creates one tile widget per model tile, as a child of the play area, each bound to its model
// tile by index. It then gives the model the current area size and watches the area for later
// resizes.
TGame::TGame(
    quadrel::GameModel& model, TFigureImage* figureImage, QWidget* playArea, QObject* parent)
    : QObject(parent)
    , model_(model)
    , figureImage_(figureImage)
    , playArea_(playArea)
{
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i] = new TTile(model_.Tiles[i], playArea_);
        tiles_[i]->show();
    }
    SetPlayAreaSize(playArea_->size());
    playArea_->installEventFilter(this);
}

// When playArea_ reads null, the tiles are left alone. Otherwise the filter is removed before each
// tile is deleted.
TGame::~TGame()
{
    if (playArea_ == nullptr)
        return; // the tiles went with the play area
    playArea_->removeEventFilter(this);
    for (TTile* tile : tiles_)
        delete tile;
}

// The model's selected index is mapped to its widget; -1 or any index out of range gives nullptr.
TTile* TGame::SelectedTile() const
{
    const int selected = model_.SelectedTile;
    return selected >= 0 && selected < quadrel::TileCount
        ? tiles_[static_cast<std::size_t>(selected)]
        : nullptr;
}

QString TGame::FileName() const
{
    return DisplayPath(model_.FileName);
}

void TGame::SetFileName(const QString& fileName)
{
    // The model holds the native form; FileName hands back the display form.
    model_.FileName = NativePath(fileName);
}

void TGame::SetPlayAreaSize(QSize size)
{
    model_.PlayAreaWidth = size.width();
    model_.PlayAreaHeight = size.height();
}

bool TGame::eventFilter(QObject* watched, QEvent* event)
{
    // Keeps the model's area size current on each resize. The base result is returned, so the
    // event is not consumed.
    if (watched == playArea_ && event->type() == QEvent::Resize)
        SetPlayAreaSize(playArea_->size());
    return QObject::eventFilter(watched, event);
}

bool TGame::ShowFigure()
{
    // The tiles gather while the play area waits, so the player sees one change.
    playArea_->setUpdatesEnabled(false);
    // The model changes first and the tiles follow it. The selected tile is raised above the
    // others, and the single repaint comes when updates are re-enabled. Only then is the
    // silhouette shown.
    const bool shown = model_.ShowFigure();
    FollowModel();
    if (TTile* selected = SelectedTile())
        selected->raise();
    playArea_->setUpdatesEnabled(true);
    ShowSilhouette();
    return shown;
}

bool TGame::CheckSolution()
{
    playArea_->setUpdatesEnabled(false);
    const bool solved = model_.CheckSolution();
    FollowModel();
    playArea_->setUpdatesEnabled(true);
    return solved;
}

void TGame::SelectTile(TTile* tile, bool backward)
{
    // A null tile becomes -1 for the model. The selected tile is raised after the sync, so it is
    // drawn on top.
    model_.SelectTile(tile != nullptr ? tile->Tag() : -1, backward);
    FollowModel();
    if (TTile* selected = SelectedTile())
        selected->raise();
}

void TGame::LayoutTiles(int x, int y, bool home)
{
    playArea_->setUpdatesEnabled(false);
    model_.LayoutTiles(x, y, home);
    FollowModel();
    playArea_->setUpdatesEnabled(true);
}

bool TGame::LoadPuzzle(const QString& fileName)
{
    return model_.LoadPuzzle(NativePath(fileName));
}

void TGame::SyncTiles()
{
    FollowModel();
    if (TTile* selected = SelectedTile())
        selected->raise();
}

// before is the tile's old geometry: repainting the union of the old and new rectangles erases
// where it was and draws where it is. tiles_.at throws for an index out of range.
void TGame::MoveTile(int tile, const QRect& before)
{
    TTile* moved = tiles_.at(static_cast<std::size_t>(tile));
    moved->SyncWithModel();
    // Drawn now, not at the next idle moment, so the tile keeps up with the pointer.
    playArea_->repaint(QRegion(before) + QRegion(moved->geometry()));
}

void TGame::FollowModel()
{
    for (TTile* tile : tiles_)
        tile->SyncWithModel();
}

void TGame::ShowSilhouette()
{
    if (figureImage_ == nullptr)
        return;
    // An empty bitmap clears the picture. Otherwise SilhouetteBackground is passed to
    // ImageFromBitmap as the colour left see-through.
    if (model_.FigureBitmap.IsEmpty())
        figureImage_->ClearPicture();
    else
        figureImage_->SetPicture(
            ImageFromBitmap(model_.FigureBitmap, quadrel::SilhouetteBackground));
}
