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
    ActionBrowseFigures = new QAction(tr("Browse Figures"), this);
    ActionBrowseFigures->setObjectName(QStringLiteral("ActionBrowseFigures"));
    ActionBrowseFigures->setToolTip(ActionBrowseFigures->text());
    ActionBrowseFigures->setStatusTip(ActionBrowseFigures->text());
    ActionBrowseFigures->setShortcut(QKeyCombination(Qt::CTRL, Qt::Key_B));
    connect(ActionBrowseFigures, &QAction::triggered, this,
        [this] { ActionBrowseFiguresExecute(ActionBrowseFigures); });
    addAction(ActionBrowseFigures);

    // More play commands follow Browse Figures, after a separator of their own.
    PlayMnu = menuBar()->addMenu(tr("&Play"));
    PlayMnu->setObjectName(QStringLiteral("PlayMnu"));
    PlayMnu->addAction(ActionBrowseFigures);
}

QString TMainForm::CurrentPuzzleKey() const
{
    // A new puzzle that was never saved has no name to be remembered by.
    if (!ActionDefaultPuzzle->isEnabled())
        return DefaultPuzzleKey;
    return Game ? Game->FileName() : QString();
}

QString TMainForm::CurrentPuzzlePath() const
{
    if (!ActionDefaultPuzzle->isEnabled())
        return ProgramPaths::ProgramFileWithExtension(QStringLiteral("dat"));
    return Game ? Game->FileName() : QString();
}

const std::vector<quadrel::FigureName>& TMainForm::CurrentFigureNames()
{
    const QString path = CurrentPuzzlePath();
    const int count = Game ? Game->FigureCount() : 0;
    if (path != NamesPuzzlePath || count != NamesFigureCount) {
        NamesPuzzlePath = path;
        NamesFigureCount = count;
        Names = LoadFigureNames(path, count);
    }
    return Names;
}

void TMainForm::RememberPlaceInPuzzle(bool figureExists)
{
    const QString key = CurrentPuzzleKey();
    if (key != ContinuePuzzleKey) {
        // Another puzzle: Continue leads back to where the player left it, and loading it
        // (at its first figure, as at start-up) is not a place the player chose.
        ContinuePuzzleKey = key;
        ContinueFigure = key.isEmpty() ? std::nullopt : Progress.LastFigure(key);
        return;
    }
    if (figureExists && !key.isEmpty())
        Progress.RememberLastFigure(key, Game->FigureIndex());
}

bool TMainForm::HintsUsedOnCurrentFigure() const
{
    // The hints are not offered in the window yet; once they are, this asks them.
    return false;
}

QRect TMainForm::FigureOnScreen() const
{
    QRect figure;
    if (!Game)
        return figure;
    for (const TTile* tile : Game->Tiles())
        figure |= QRect(tile->mapToGlobal(QPoint(0, 0)), tile->size());
    return figure;
}

PraiseContent TMainForm::RecordSolvedFigure(const QString& praise, qint64 milliseconds)
{
    PraiseContent content;
    content.Praise = praise;
    content.Milliseconds = milliseconds;
    const quadrel::GameModel& model = Game->Model();
    quadrel::TFigure covering {};
    for (std::size_t tile = 0; tile < covering.size(); ++tile)
        covering[tile] = { model.Tiles[tile].Left, model.Tiles[tile].Top, model.Tiles[tile].Angle };
    quadrel::TFigure record {};
    model.Figures.Read(model.FigureIndex, record);
    content.Outcome
        = Progress.RecordSolve(record, milliseconds, HintsUsedOnCurrentFigure(), covering);
    const std::vector<quadrel::FigureName>& names = CurrentFigureNames();
    const auto index = static_cast<std::size_t>(model.FigureIndex);
    content.WaysKnown = index < names.size() && names[index].Coverings > 0;
    return content;
}

void TMainForm::ActionBrowseFiguresExecute(QObject*)
{
    if (!Game)
        return;
    auto* browser = new FigureBrowser(Game->Model().Figures, Progress.Progress(),
        CurrentFigureNames(), Game->FigureIndex(), ContinueFigure, this);
    browser->setAttribute(Qt::WA_DeleteOnClose);
    connect(browser, &FigureBrowser::FigureChosen, this, [this](int figure) {
        // The chosen figure is shown the way Next Figure shows the next one.
        Game->SetFigureIndex(figure);
        ShowCurrentFigure();
    });
    browser->open();
}
