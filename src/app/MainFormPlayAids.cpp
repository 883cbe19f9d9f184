// SPDX-License-Identifier: GPL-3.0-or-later
// The Play menu's helps on the figure on screen: Hint, Undo Move, Redo Move and Reset Tiles.
// The session keeps the moves and the hints; the window offers the commands and draws the
// hinted places over the silhouette. None of them touches the puzzle or the game.
#include "BitmapImage.h"
#include "HintPicture.h"
#include "TFigureImage.h"
#include "TMainForm.h"

#include <QAction>
#include <QMenu>

void TMainForm::CreatePlayAids()
{
    struct PlayAid {
        QAction* TMainForm::*Field;
        const char* Name;
        QString Caption;
        QKeyCombination Shortcut;
        void (TMainForm::*Execute)(QObject*);
    };
    const PlayAid aids[] = {
        { &TMainForm::actionHint_, "ActionHint", tr("Hint"), QKeyCombination(Qt::CTRL, Qt::Key_H),
            &TMainForm::ActionHintExecute },
        { &TMainForm::actionUndoMove_, "ActionUndoMove", tr("Undo Move"),
            QKeyCombination(Qt::CTRL, Qt::Key_Z), &TMainForm::ActionUndoMoveExecute },
        { &TMainForm::actionRedoMove_, "ActionRedoMove", tr("Redo Move"),
            QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z), &TMainForm::ActionRedoMoveExecute },
        { &TMainForm::actionResetTiles_, "ActionResetTiles", tr("Reset Tiles"),
            QKeyCombination(Qt::CTRL, Qt::Key_R), &TMainForm::ActionResetTilesExecute },
    };
    for (const PlayAid& aid : aids) {
        auto* action = new QAction(aid.Caption, this);
        this->*aid.Field = action;
        action->setObjectName(QLatin1String(aid.Name));
        action->setToolTip(aid.Caption);
        action->setStatusTip(aid.Caption);
        action->setShortcut(aid.Shortcut);
        const auto execute = aid.Execute;
        connect(action, &QAction::triggered, this,
            [this, action, execute] { (this->*execute)(action); });
        // The short-cuts work whether or not the menu is open.
        addAction(action);
        playMenu_->addAction(action);
    }
}

void TMainForm::ActionHintExecute(QObject*)
{
    session_.AddHint();
}

void TMainForm::ActionUndoMoveExecute(QObject*)
{
    // Checked as after a release: an undo that completes the figure is praised and recorded.
    if (session_.Input().UndoMove())
        PraiseSolvedFigure();
}

void TMainForm::ActionRedoMoveExecute(QObject*)
{
    if (session_.Input().RedoMove())
        PraiseSolvedFigure();
}

void TMainForm::ActionResetTilesExecute(QObject*)
{
    session_.Input().ResetTiles();
}

void TMainForm::PlayAidsChanged()
{
    UpdateCommandStates();
    ShowHints();
}

void TMainForm::ShowHints()
{
    if (!game_ || !figureImage_)
        return;
    const quadrel::GameModel& model = session_.Model();
    std::array<quadrel::Rgb, quadrel::TileCount> colours {};
    for (std::size_t tile = 0; tile < colours.size(); ++tile)
        colours[tile] = model.Tiles[tile].Color;
    // The selection changes far more often than the hints; only a change that shows is drawn.
    if (session_.HintedPlaces() == drawnHints_ && colours == drawnHintColours_)
        return;
    drawnHints_ = session_.HintedPlaces();
    drawnHintColours_ = colours;
    figureImage_->SetHintPicture(
        ImageFromBitmap(quadrel::DrawFigureHints(model, drawnHints_), quadrel::TransparentColor));
}
