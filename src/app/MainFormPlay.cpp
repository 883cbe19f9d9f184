// Connection points for the play with mouse, wheel and keyboard. The window already routes the
// play area's mouse events, its own wheel events and every key (before the focused child sees
// it) to these handlers.
#include "TMainForm.h"

void TMainForm::FormMouseDown(QObject*, QMouseEvent*) { }
void TMainForm::FormMouseMove(QObject*, QMouseEvent*) { }
void TMainForm::FormMouseUp(QObject*, QMouseEvent*) { }
void TMainForm::FormMouseWheel(QWheelEvent*) { }
void TMainForm::FormKeyDown(QKeyEvent*) { }
void TMainForm::FormKeyUp(QKeyEvent*) { }
