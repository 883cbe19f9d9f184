// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"
#include "ProductInfo.h"
#include "TAboutBox.h"
#include "TMainForm.h"
#include "WebLinks.h"
#include "WidgetTestSupport.h"

#include "VisibleAboutBoxes.h"

#include <QAction>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Looks the action up by object name and aborts the test process at once if it is missing, so no
// null pointer is used.
QAction* Action(const TMainForm& form, const QString& name)
{
    auto* action = form.findChild<QAction*>(name);
    if (!action)
        qFatal("main window has no action %s", qPrintable(name));
    return action;
}

} // namespace

// The Help and Web menus of the main window reach the help window, the desktop and the About box.
class MainFormHelpTest : public QObject {
    Q_OBJECT
private slots:
    // As the program's entry does: the application's title is the game's.
    void initTestCase() { QCoreApplication::setApplicationName(ApplicationTitle); }
    // Clears the URL opener, so a lambda holding references to a finished test's locals is not
    // left installed.
    void cleanup() { SetUrlOpener({}); }

    void helpKeysOpenTheHelpWindow_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("page");
        // F1 is expected to open the topic1000 anchor, and Ctrl+F1 the contents.
        QTest::newRow("F1: how to play") << QKeySequence(Qt::Key_F1) << QStringLiteral("topic1000");
        QTest::newRow("Ctrl+F1: contents")
            << QKeySequence(Qt::CTRL | Qt::Key_F1) << QStringLiteral("contents");
    }
    void helpKeysOpenTheHelpWindow()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, page);
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The keys go to the main window, and the help window must then be its only help child.
        QTest::keySequence(&form, keys);
        const QList<HelpWindow*> windows = form.findChildren<HelpWindow*>();
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.first()->isVisible());
        QCOMPARE(windows.first()->Browser()->source().fragment(), page);
    }

    void webCommandsOpenTheirAddresses_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("address");
        QTest::newRow("Home Page") << QStringLiteral("ActionWebHome") << QString(HomePageUrl);
        QTest::newRow("Other Products")
            << QStringLiteral("ActionWebProducts") << QString(ProductsPageUrl);
        // The mail link carries the support address and a fixed subject.
        QTest::newRow("EMail to Author") << QStringLiteral("ActionWebEMail")
                                         << QStringLiteral("mailto:") + SupportAddress
                + QStringLiteral("?subject=Support: Classic Quadrelic Duvarar");
    }
    void webCommandsOpenTheirAddresses()
    {
        QFETCH(QString, action);
        QFETCH(QString, address);
        QStringList opened;
        // The opener records each URL and reports success, so no desktop program is started.
        SetUrlOpener([&opened](const QUrl& url) {
            opened.append(url.toString());
            return true;
        });
        TMainForm form;
        // The form is never shown: the web commands must work without a visible window.
        Action(form, action)->trigger();
        QCOMPARE(opened, QStringList { address });
    }

    void aboutOpensAfterTheCommandHasReturned()
    {
        TMainForm form;
        form.show();
        Action(form, QStringLiteral("ActionAbout"))->trigger();
        // Just after the trigger no About box is visible yet; it opens only once the command has
        // returned to the event loop.
        QVERIFY(VisibleAboutBoxes().isEmpty());

        int seen = 0;
        bool ownedByTheWindow = true;
        QTimer closer;
        // Every 50 ms the timer records the most About boxes seen open at once, checks that each
        // is owned by the form, and closes it. Over 300 ms exactly one must appear.
        connect(&closer, &QTimer::timeout, [&] {
            const QList<TAboutBox*> open = VisibleAboutBoxes();
            seen = std::max(seen, int(open.size()));
            for (TAboutBox* box : open) {
                // Owned by the main window, the box gets no task-bar entry of its own.
                ownedByTheWindow = ownedByTheWindow && box->parentWidget() == &form;
                box->accept();
            }
        });
        closer.start(50);
        RunEventLoopUntilIdle(std::chrono::milliseconds(300));
        closer.stop();
        QCOMPARE(seen, 1);
        QVERIFY(ownedByTheWindow);
        QVERIFY(VisibleAboutBoxes().isEmpty());
    }
};

QTEST_MAIN(MainFormHelpTest)
#include "MainFormHelpTest.moc"
