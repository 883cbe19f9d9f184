// Connection points for the game model and the game and puzzle commands. The window is complete
// without them: each command runs and changes nothing until the game model is connected here.
#include "TMainForm.h"

void TMainForm::CreateGame() { }
void TMainForm::FreeGame() { }
void TMainForm::ShowCurrentFigure() { }

int TMainForm::StatusFigureIndex() const
{
    return 0;
}

int TMainForm::StatusFigureCount() const
{
    return 0;
}

void TMainForm::ActionNewGameExecute(QObject*) { }
void TMainForm::ActionLoadGameExecute(QObject*) { }
void TMainForm::ActionSaveGameExecute(QObject*) { }
void TMainForm::ActionPreviousFigureExecute(QObject*) { }
void TMainForm::ActionNextFigureExecute(QObject*) { }
void TMainForm::ActionDefaultPuzzleExecute(QObject*) { }
void TMainForm::ActionLoadPuzzleExecute(QObject*) { }
void TMainForm::ActionNewPuzzleExecute(QObject*) { }
void TMainForm::ActionSavePuzzleExecute(QObject*) { }
void TMainForm::ActionAddFigureExecute(QObject*) { }
void TMainForm::ActionUpdateFigureExecute(QObject*) { }
void TMainForm::ActionDeleteFigureExecute(QObject*) { }
