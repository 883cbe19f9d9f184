// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameApplication.h"

#include "FileError.h"
#include "TMainForm.h"
#include "WidgetTestSupport.h"

#include <QSessionManager>
#include <QtTest>
#include <new>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Throws what it is told when its event arrives, the way a command that fails unexpectedly
// would throw out of its handler.
class FailingHandler : public QObject {
public:
    // Kind picks the exception that event() throws; any text other than the three it checks makes
    // it throw the int 42.
    explicit FailingHandler(QString kind)
        : Kind(std::move(kind))
    {
    }
    // Counts every User event that arrived, including those that threw, so the test can show
    // delivery went on after a failure.
    int Handled = 0;

protected:
    // Only QEvent::User throws; every other event is passed on to QObject::event unchanged.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // Counted before the throw, because nothing after a throw in this branch runs.
        ++Handled;
        if (Kind == u"file error"_s)
            throw quadrel::FileError::CannotOpen("/games/lost.gm");
        if (Kind == u"out of memory"_s)
            throw std::bad_alloc();
        if (Kind == u"standard exception"_s)
            throw std::runtime_error("The figure list is damaged.");
        throw 42;
    }

private:
    QString Kind;
};

} // namespace

class GameApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void exceptionsShowAnErrorBoxAndTheGameGoesOn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("file error") << u"file error"_s << u"Classic Quadrelic Duvarar"_s
                                    << u"Cannot open file /games/lost.gm."_s;
        QTest::newRow("out of memory") << u"out of memory"_s << u"Error"_s
                                       << u"There is not enough memory to finish this command."_s;
        QTest::newRow("standard exception")
            << u"standard exception"_s << u"Error"_s << u"The figure list is damaged."_s;
        QTest::newRow("anything else")
            << u"anything else"_s << u"Error"_s << u"An unexpected error ended this command."_s;
    }

    void exceptionsShowAnErrorBoxAndTheGameGoesOn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, text);
        FailingHandler handler(kind);
        // Set up before the event is posted, so the box that appears is caught and answered
        // instead of holding the test.
        const auto seen = AnswerNextMessageBox(QMessageBox::Ok);
        QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
        // QTRY_VERIFY keeps processing events until the box has been seen or its timeout passes,
        // which lets the posted event be delivered.
        QTRY_VERIFY(seen->Seen);
        QCOMPARE(seen->Title, title);
        QCOMPARE(seen->Text, text);
        QCOMPARE(seen->Icon, QMessageBox::Critical);
        // The loop still delivers events: the next command runs (and fails the same way).
        const auto again = AnswerNextMessageBox(QMessageBox::Ok);
        QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
        QTRY_VERIFY(again->Seen);
        // Two means both posted events reached the handler, so the first throw did not stop the
        // loop.
        QCOMPARE(handler.Handled, 2);
    }

    // A checkpoint or a logout that is cancelled later asks for the data and nothing more; the
    // game closes, without its Exit question, only when the session really ends.
    void onlyTheRealEndOfTheSessionCloses()
    {
        // Null if the running application is no GameApplication; main below creates one.
        auto* application = qobject_cast<GameApplication*>(QCoreApplication::instance());
        QVERIFY(application);
        // The test emits the session signals itself and needs a QSessionManager to pass them; it
        // fails if the application owns none.
        auto* manager = application->findChild<QSessionManager*>();
        QVERIFY(manager);
        TMainForm form;
        application->CloseAtSessionEnd(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Cancel would stop a close that asks the Exit question; the last check confirms this box
        // never appeared.
        const auto question = AnswerNextMessageBox(QMessageBox::Cancel);

        // Emitted directly, as a checkpoint would be; the form must stay visible after both.
        emit application->commitDataRequest(*manager);
        emit application->saveStateRequest(*manager);
        RunEventLoopUntilIdle();
        QVERIFY(form.isVisible());

        // sendEvent delivers synchronously, so the Quit reaches the application before the loop is
        // drained.
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(application, &quit);
        RunEventLoopUntilIdle();
        QVERIFY(!form.isVisible());
        QVERIFY(!question->Seen);
    }
};

int main(int argc, char* argv[])
{
    GameApplication application(argc, argv);
    GameApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GameApplicationTest.moc"
