#include "TMainForm.h"

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Classic Quadrelic Duvarar"));
    resize(632, 377);
}
