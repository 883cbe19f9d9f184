// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameModel.h"
#include "TTile.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <array>

class TFigureImage;

// The puzzle as the main window shows it: the seven tile windows that show the model's tiles
// on the play area, and the figure image with its silhouette. Every operation goes to the
// model and then brings the windows and the figure image in line with it. The model belongs
// to the play session, the figure image and the play area to the main window.
class TGame : public QObject {
    Q_OBJECT
public:
    TGame(quadrel::GameModel& model, TFigureImage* figureImage, QWidget* playArea,
        QObject* parent = nullptr);
    ~TGame() override;

    quadrel::GameModel& Model() { return model_; }
    const quadrel::GameModel& Model() const { return model_; }
    // In tile order; each tile's Tag is its index.
    const std::array<TTile*, quadrel::TileCount>& Tiles() const { return tiles_; }
    // None until the first figure is shown.
    TTile* SelectedTile() const;

    int FigureIndex() const { return model_.FigureIndex; }
    void SetFigureIndex(int index) { model_.FigureIndex = index; }
    int FigureCount() const { return model_.FigureCount(); }
    QString FileName() const;
    void SetFileName(const QString& fileName);
    // The play area's client size, which layouts centre on; kept up to date from the play
    // area's own resizes as well.
    void SetPlayAreaSize(QSize size);

    bool ShowFigure();
    bool CheckSolution();
    // A tile, or none to step from the selected tile; the selected tile goes to the top.
    void SelectTile(TTile* tile, bool backward);
    void LayoutTiles(int x, int y, bool home);
    // Every tile window follows its model; the selected tile comes to the top.
    void SyncTiles();
    // One tile window follows its model at once, so a dragged tile keeps up with the pointer.
    void MoveTile(int tile, const QRect& before);
    void ShowSilhouette();

    // False when the file does not exist; quadrel::FileError when it cannot be read.
    bool LoadPuzzle(const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowModel();

    quadrel::GameModel& model_;
    std::array<TTile*, quadrel::TileCount> tiles_ {};
    // Watched, because the main window may free its panels (and the tiles on the play area
    // with them) before it frees the game.
    QPointer<TFigureImage> figureImage_;
    QPointer<QWidget> playArea_;
};
