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

// The puzzle as the main window sees it: a GameModel and the seven tile windows that show
// its tiles on the play area. Every operation goes to the model and then brings the windows
// and the figure image in line with it. The figure image and the play area belong to the
// main window.
class TGame : public QObject {
    Q_OBJECT
public:
    TGame(TFigureImage* figureImage, QWidget* playArea, QObject* parent = nullptr);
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

    void Clear() { model_.Clear(); }
    // False when the file does not exist; quadrel::FileError when it cannot be read.
    bool LoadPuzzle(const QString& fileName);
    // An empty name saves under the current FileName; quadrel::FileError when it cannot.
    void SavePuzzle(const QString& fileName = {});
    void StoreFigure(bool append) { model_.StoreFigure(append); }
    void DeleteFigure() { model_.DeleteFigure(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SyncTiles();
    void ShowSilhouette();

    quadrel::GameModel model_;
    std::array<TTile*, quadrel::TileCount> tiles_ {};
    // Watched, because the main window may free its panels (and the tiles on the play area
    // with them) before it frees the game.
    QPointer<TFigureImage> figureImage_;
    QPointer<QWidget> playArea_;
};
