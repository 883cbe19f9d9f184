// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>
#include <limits>

namespace {

// The help file as the build puts it beside the program.
QString HelpFile()
{
    // The build places the help file beside the test executable.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quadrel.html");
}

QList<HelpWindow*> HelpWindowsOf(const QWidget& owner)
{
    // Counts every help window anywhere below the owner, so a second window made for a later
    // request would show up here.
    return owner.findChildren<HelpWindow*>();
}

// Marks a heading that was not found. The lowest `int` lies far outside any offset the viewport
// yields.
constexpr int NotInDocument = std::numeric_limits<int>::min();

// Where the heading with this text stands in the browser's viewport.
int ViewportTopOf(const QTextBrowser* browser, const QString& text)
{
    // Scans every block, but only headings whose trimmed text matches. The document position minus
    // the scroll value gives 0 at the viewport's top and a negative value above it.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && block.text().trimmed() == text) {
            const qreal top = browser->document()->documentLayout()->blockBoundingRect(block).top();
            return static_cast<int>(top) - browser->verticalScrollBar()->value();
        }
    }
    return NotInDocument;
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Without the help file every test would fail confusingly, so the whole run stops here and
    // prints the path it looked for.
    void initTestCase() { QVERIFY2(QFile::exists(HelpFile()), qPrintable(HelpFile())); }

    void topicComesIntoView_data()
    {
        QTest::addColumn<int>("contextNumber");
        QTest::addColumn<QString>("heading");
        // Each context number is expected to open the anchor "topic" plus that number, from 1000
        // up to 1700 in steps of 100.
        QTest::newRow("F1") << HelpTopicHowToPlay << QStringLiteral("How to play");
        QTest::newRow("rules") << 1100 << QStringLiteral("When is a figure solved?");
        QTest::newRow("games") << 1200 << QStringLiteral("Games");
        QTest::newRow("puzzles") << 1300 << QStringLiteral("Puzzles and the Puzzle Wizard");
        QTest::newRow("skins") << 1400 << QStringLiteral("Skins");
        QTest::newRow("sound") << 1500 << QStringLiteral("Sound and music");
        QTest::newRow("files") << 1600 << QStringLiteral("Files and folders");
        QTest::newRow("web") << 1700 << QStringLiteral("Web pages and About");
    }
    void topicComesIntoView()
    {
        QFETCH(int, contextNumber);
        QFETCH(QString, heading);
        QWidget owner;
        // The help window is found as a child of the owner, yet must still be a top-level window
        // of its own.
        ShowHelpTopic(&owner, HelpFile(), contextNumber);
        QCOMPARE(HelpWindowsOf(owner).size(), 1);
        HelpWindow* window = HelpWindowsOf(owner).first();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowTitle(), QStringLiteral("Classic Quadrelic Duvarar Help"));
        QTextBrowser* browser = window->Browser();
        QCOMPARE(browser->source().fragment(), QStringLiteral("topic%1").arg(contextNumber));

        // The heading's block begins with its top margin, a little above the anchor.
        const int top = ViewportTopOf(browser, heading);
        const int lineHeight = browser->fontMetrics().height();
        QVERIFY2(top != NotInDocument, "heading not in the help file");
        QVERIFY2(top > -2 * lineHeight, "heading scrolled out of view");
        // A topic near the end of the document cannot scroll to the top. There the heading need
        // only stand at least one line above the viewport's bottom.
        const bool canScrollFurther
            = browser->verticalScrollBar()->value() < browser->verticalScrollBar()->maximum();
        if (canScrollFurther)
            QVERIFY2(top < 2 * lineHeight, "the topic should open at the top of the window");
        else
            QVERIFY(top < browser->viewport()->height() - lineHeight);
    }

    void contentsComesBackAfterATopic()
    {
        QWidget owner;
        // Asking for the contents after a topic must reuse the same window, scroll back to 0 and
        // show the title heading at or below the top.
        ShowHelpTopic(&owner, HelpFile(), 1600);
        ShowHelpContents(&owner, HelpFile());
        QCOMPARE(HelpWindowsOf(owner).size(), 1);
        QTextBrowser* browser = HelpWindowsOf(owner).first()->Browser();
        QCOMPARE(browser->source().fragment(), QStringLiteral("contents"));
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        QVERIFY(ViewportTopOf(browser, QStringLiteral("Contents")) > 0);
        QVERIFY(ViewportTopOf(browser, QStringLiteral("Classic Quadrelic Duvarar")) >= 0);
    }

    void oneHelpWindowServesEveryRequest()
    {
        QWidget owner;
        // The contents and the same topic twice, and still only one window.
        ShowHelpContents(&owner, HelpFile());
        ShowHelpTopic(&owner, HelpFile(), HelpTopicHowToPlay);
        ShowHelpTopic(&owner, HelpFile(), HelpTopicHowToPlay);
        QCOMPARE(HelpWindowsOf(owner).size(), 1);
        QVERIFY(HelpWindowsOf(owner).first()->isVisible());
    }

    void escapeClosesTheHelp()
    {
        QWidget owner;
        owner.show();
        ShowHelpTopic(&owner, HelpFile(), HelpTopicHowToPlay);
        HelpWindow* window = HelpWindowsOf(owner).first();
        // Waiting until the window is active makes sure the Escape key reaches it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->Browser(), Qt::Key_Escape);
        // Escape hides the help but leaves its owner visible. The next request then shows the
        // hidden window again.
        QVERIFY(!window->isVisible());
        QVERIFY(owner.isVisible());
        // F1 brings it back.
        ShowHelpTopic(&owner, HelpFile(), HelpTopicHowToPlay);
        QVERIFY(HelpWindowsOf(owner).first()->isVisible());
    }

    void missingHelpFileShowsNothing()
    {
        QWidget owner;
        // A path in a folder that does not exist. Neither request may create a help window or show
        // any top-level window.
        const QString missing
            = QDir::temp().filePath(QStringLiteral("no-such-folder-for-help/quadrel.html"));
        ShowHelpTopic(&owner, missing, HelpTopicHowToPlay);
        ShowHelpContents(&owner, missing);
        QVERIFY(HelpWindowsOf(owner).isEmpty());
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(!widget->isVisible());
    }

    // The help comes in English, German, French and Spanish; the locale picks it.
    void helpSpeaksTheLocalesLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "en_GB" << "quadrel.html" << "Classic Quadrelic Duvarar Help";
        // Swiss German falls back to the German file, and Italian, which has no help of its own,
        // falls back to English.
        QTest::newRow("German") << "de_DE" << "quadrel.de.html" << "Classic Quadrelic Duvarar – Hilfe";
        QTest::newRow("Swiss German") << "de_CH" << "quadrel.de.html" << "Classic Quadrelic Duvarar – Hilfe";
        QTest::newRow("French") << "fr_FR" << "quadrel.fr.html" << "Aide de Classic Quadrelic Duvarar";
        QTest::newRow("Spanish") << "es_MX" << "quadrel.es.html" << "Ayuda de Classic Quadrelic Duvarar";
        QTest::newRow("Italian: no help of its own") << "it_IT" << "quadrel.html" << "Classic Quadrelic Duvarar Help";
    }
    void helpSpeaksTheLocalesLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, file);
        QFETCH(QString, title);
        QCOMPARE(QFileInfo(LocalisedHelpFile(HelpFile(), QLocale(locale))).fileName(), file);

        // `ShowHelpTopic` follows the default locale, so the default is set only around the call.
        // Restoring it to C keeps the locale of this row out of later rows and tests.
        QLocale::setDefault(QLocale(locale));
        QWidget owner;
        ShowHelpTopic(&owner, HelpFile(), HelpTopicHowToPlay);
        QLocale::setDefault(QLocale::c());
        HelpWindow* window = HelpWindowsOf(owner).first();
        QCOMPARE(QFileInfo(window->HelpFile()).fileName(), file);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->Browser()->source().fragment(), QStringLiteral("topic1000"));
    }

    void everyLinkInTheHelpLeadsSomewhere_data()
    {
        QTest::addColumn<QString>("path");
        // Every language's file goes through the same link check.
        for (const char* name : { "quadrel.html", "quadrel.de.html", "quadrel.fr.html", "quadrel.es.html" })
            QTest::newRow(name) << QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
    }
    void everyLinkInTheHelpLeadsSomewhere()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QSet<QString> anchors;
        // Collects each name given by an `<a name="…">` tag in the file.
        for (const QRegularExpressionMatch& match :
            QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\"")).globalMatch(html))
            anchors.insert(match.captured(1));
        QVERIFY(anchors.contains(QStringLiteral("contents")));
        // Every topic of the English help is in every language.
        for (int topic = HelpTopicHowToPlay; topic <= 1700; topic += 100)
            QVERIFY2(anchors.contains(QStringLiteral("topic%1").arg(topic)), qPrintable(QString::number(topic)));
        int links = 0;
        for (const QRegularExpressionMatch& match :
            QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(html)) {
            QVERIFY2(anchors.contains(match.captured(1)), qPrintable(match.captured(1)));
            ++links;
        }
        QVERIFY(links > 0);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
