#include "TMainForm.h"

#include <QtTest>

class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void windowCarriesTheApplicationTitle()
    {
        TMainForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Classic Quadrelic Duvarar"));
    }
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
