// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMainForm.h"
#include "TerminationSignals.h"
#include "WidgetTestSupport.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>
#include <csignal>

using namespace Qt::StringLiterals;

class MainFormClosingTest : public QObject {
    Q_OBJECT
private slots:
    void closeRequestsAskTheExitQuestion_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("stillOpen");
        // Each of the two requests is paired with both answers, making four rows. Cancel must
        // leave the window open.
        for (const QString& request : { u"Exit command"_s, u"close request"_s }) {
            QTest::addRow("%s, Cancel", qPrintable(request))
                << request << QMessageBox::Cancel << true;
            QTest::addRow("%s, OK", qPrintable(request)) << request << QMessageBox::Ok << false;
        }
    }

    void closeRequestsAskTheExitQuestion()
    {
        QFETCH(QString, request);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, stillOpen);
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The next message box is recorded and answered with `answer`. `seen` then holds its
        // title, text, icon and buttons.
        const auto seen = AnswerNextMessageBox(answer);
        // Both the Exit command and closing the native window must lead to the same question.
        if (request == u"Exit command"_s)
            form.ActionExit->trigger();
        else
            form.windowHandle()->close();
        QVERIFY(seen->Seen);
        QCOMPARE(seen->Title, u"Confirmation"_s);
        QCOMPARE(seen->Text, u"Exit Classic Quadrelic Duvarar?"_s);
        QCOMPARE(seen->Icon, QMessageBox::Question);
        QCOMPARE(seen->Buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(form.isVisible(), stillOpen);
    }

    void endOfSessionClosesWithoutAsking()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto seen = AnswerNextMessageBox(QMessageBox::Cancel);
        // The form hides at once. Running the loop until idle gives a question that would only
        // come later the chance to appear.
        form.CloseWithoutQuestion();
        QVERIFY(!form.isVisible());
        RunEventLoopUntilIdle();
        QVERIFY(!seen->Seen);
    }

    void endOfSessionWhileTheExitQuestionIsOpenStillCloses_data()
    {
        QTest::addColumn<bool>("fromCloseBox");
        QTest::newRow("asked by the Exit command") << false;
        QTest::newRow("asked by the close box") << true;
    }

    void endOfSessionWhileTheExitQuestionIsOpenStillCloses()
    {
        QFETCH(bool, fromCloseBox);
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        bool questionWasOpen = false;
        // Every 10 ms the timer looks for a modal window. Once the exit question is up, it closes
        // the form from inside the question's own event loop.
        auto* poll = new QTimer(&form);
        connect(poll, &QTimer::timeout, &form, [&] {
            if (QApplication::activeModalWidget()) {
                questionWasOpen = true;
                poll->stop();
                form.CloseWithoutQuestion();
            }
        });
        poll->start(10);
        // This call stays inside the question's loop until it ends, so the timer fires while the
        // question is open.
        if (fromCloseBox)
            form.windowHandle()->close();
        else
            form.ActionExit->trigger();
        QVERIFY(questionWasOpen);
        QVERIFY(!form.isVisible());
        // No modal window may remain once the form has closed.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void terminationSignalsReachTheEventLoop_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void terminationSignalsReachTheEventLoop()
    {
        QFETCH(int, signalNumber);
        TerminationSignals watcher;
        QVERIFY(watcher.IsWatching());
        QSignalSpy requested(&watcher, &TerminationSignals::TerminationRequested);
        // The signal must reach the watcher's signal within 2000 ms.
        std::raise(signalNumber);
        QVERIFY(requested.wait(2000));
        // Two signals before the loop runs again still make one request each time it runs.
        std::raise(signalNumber);
        std::raise(signalNumber);
        QVERIFY(requested.wait(2000));
        QCOMPARE(requested.count(), 2);
    }
};

QTEST_MAIN(MainFormClosingTest)
#include "MainFormClosingTest.moc"
