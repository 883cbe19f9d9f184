// SPDX-License-Identifier: GPL-3.0-or-later
// The player's progress in the window: the Play menu with Browse Figures, each solve recorded
// and praised with the best time, and where the player was in each puzzle.
#include "FigureBrowser.h"
#include "FigureNamesFile.h"
#include "ProgramPaths.h"
#include "TGame.h"
#include "TMainForm.h"
#include "TTile.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The default puzzle's name in the progress file; other puzzles go by their file's path.
const QLatin1String DefaultPuzzleKey { "default" };

} // namespace

void TMainForm::CreatePlayMenu()
{
    actionBrowseFigures_ = new QAction(tr("Browse Figures"), this);
    actionBrowseFigures_->setObjectName(QStringLiteral("ActionBrowseFigures"));
    actionBrowseFigures_->setToolTip(actionBrowseFigures_->text());
    actionBrowseFigures_->setStatusTip(actionBrowseFigures_->text());
    actionBrowseFigures_->setShortcut(QKeyCombination(Qt::CTRL, Qt::Key_B));
    connect(actionBrowseFigures_, &QAction::triggered, this,
        [this] { ActionBrowseFiguresExecute(actionBrowseFigures_); });
    addAction(actionBrowseFigures_);

    // The helps on the figure on screen follow Browse Figures, after a separator.
    playMenu_ = menuBar()->addMenu(tr("&Play"));
    playMenu_->setObjectName(QStringLiteral("PlayMnu"));
    playMenu_->addAction(actionBrowseFigures_);
    playMenu_->addSeparator();
    CreatePlayAids();
}

QString TMainForm::CurrentPuzzleKey() const
{
    // A new puzzle that was never saved has no name to be remembered by.
    if (session_.Puzzle() == quadrel::PuzzleKind::Default)
        return DefaultPuzzleKey;
    return game_ ? game_->FileName() : QString();
}

QString TMainForm::CurrentPuzzlePath() const
{
    if (session_.Puzzle() == quadrel::PuzzleKind::Default)
        return ProgramPaths::ProgramFileWithExtension(QStringLiteral("dat"));
    return game_ ? game_->FileName() : QString();
}

const std::vector<quadrel::FigureName>& TMainForm::CurrentFigureNames()
{
    const QString path = CurrentPuzzlePath();
    const int count = game_ ? game_->FigureCount() : 0;
    if (path != namesPuzzlePath_ || count != namesFigureCount_) {
        namesPuzzlePath_ = path;
        namesFigureCount_ = count;
        names_ = LoadFigureNames(path, count);
    }
    return names_;
}

void TMainForm::RememberPlaceInPuzzle(bool figureExists)
{
    const QString key = CurrentPuzzleKey();
    if (key != continuePuzzleKey_) {
        // Another puzzle: Continue leads back to where the player left it, and loading it
        // (at its first figure, as at start-up) is not a place the player chose.
        continuePuzzleKey_ = key;
        continueFigure_ = key.isEmpty() ? std::nullopt : progress_.LastFigure(key);
        return;
    }
    if (figureExists && !key.isEmpty())
        progress_.RememberLastFigure(key, game_->FigureIndex());
}

bool TMainForm::HintsUsedOnCurrentFigure() const
{
    return session_.HintsUsed();
}

QRect TMainForm::FigureOnScreen() const
{
    QRect figure;
    if (!game_)
        return figure;
    for (const TTile* tile : game_->Tiles())
        figure |= QRect(tile->mapToGlobal(QPoint(0, 0)), tile->size());
    return figure;
}

PraiseContent TMainForm::RecordSolvedFigure(const QString& praise, qint64 milliseconds)
{
    PraiseContent content;
    content.Praise = praise;
    content.Milliseconds = milliseconds;
    const quadrel::GameModel& model = game_->Model();
    quadrel::TFigure covering {};
    for (std::size_t tile = 0; tile < covering.size(); ++tile)
        covering[tile] = { model.Tiles[tile].Left, model.Tiles[tile].Top, model.Tiles[tile].Angle };
    quadrel::TFigure record {};
    model.Figures.Read(model.FigureIndex, record);
    content.Outcome
        = progress_.RecordSolve(record, milliseconds, HintsUsedOnCurrentFigure(), covering);
    const std::vector<quadrel::FigureName>& names = CurrentFigureNames();
    const auto index = static_cast<std::size_t>(model.FigureIndex);
    content.WaysKnown = index < names.size() && names[index].Coverings > 0;
    return content;
}

void TMainForm::ActionBrowseFiguresExecute(QObject*)
{
    if (!game_)
        return;
    auto* browser = new FigureBrowser(game_->Model().Figures, progress_.Progress(),
        CurrentFigureNames(), game_->FigureIndex(), continueFigure_, this);
    browser->setAttribute(Qt::WA_DeleteOnClose);
    connect(browser, &FigureBrowser::FigureChosen, this, [this](int figure) {
        // The chosen figure is shown the way Next Figure shows the next one.
        session_.GoToFigure(figure);
    });
    browser->open();
}
