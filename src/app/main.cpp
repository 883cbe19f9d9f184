#include "TMainForm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Classic Quadrelic Duvarar"));
    TMainForm mainForm;
    mainForm.show();
    return QApplication::exec();
}
