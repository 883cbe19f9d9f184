// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusBarPanels.h"
#include "TGame.h"
#include "TMainForm.h"
#include "WidgetTestSupport.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QtMath>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Counting begins at construction, so paints before this point are not seen.
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        // Returning false passes the event on, so the widget still paints as it would without the
        // counter.
        return false;
    }
};

// The names of the status bar's accessible children, as a screen reader reads them.
QStringList AccessiblePanelNames(StatusBarPanels* bar)
{
    // An empty list comes back when the bar has no accessible interface or is not reported as a
    // status bar, which makes the caller's size check fail.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
    QStringList names;
    if (!accessible || accessible->role() != QAccessible::StatusBar)
        return names;
    for (int index = 0; index < accessible->childCount(); ++index) {
        QAccessibleInterface* panel = accessible->child(index);
        // A child counts only if it is static text whose parent and index lead back to the same
        // slot, so a child tree that does not round-trip loses names and the list comes up short.
        if (panel && panel->role() == QAccessible::StaticText && panel->parent() == accessible
            && accessible->indexOfChild(panel) == index)
            names << panel->text(QAccessible::Name);
    }
    return names;
}

int ExpectedWidth(const StatusBarPanels& bar, const QString& text)
{
    // The panel width rule: text advance rounded up, plus 12 pixels; an advance of 87.3 gives 88 +
    // 12 = 100.
    return qCeil(QFontMetricsF(bar.font()).horizontalAdvance(text)) + 12;
}

} // namespace

class StatusBarTest : public QObject {
    Q_OBJECT
private slots:
    void panelTextsTellWhereThePlayerIs_data()
    {
        QTest::addColumn<int>("figureIndex");
        QTest::addColumn<int>("figureCount");
        QTest::addColumn<QString>("puzzleName");
        QTest::addColumn<QString>("gameName");
        QTest::addColumn<QStringList>("texts");
        // Columns are the zero-based figure index, the figure count, the puzzle and game paths,
        // and the four expected panel texts; the index is shown plus one, and each path shows only
        // its file name.
        QTest::newRow("start with the default puzzle")
            << 0 << 120 << u"Default Puzzle"_s << u"New Game"_s
            << QStringList { u"Current Figure: 1"_s, u"Figures: 120"_s, u"Puzzle: Default Puzzle"_s,
                   u"Game: New Game"_s };
        QTest::newRow("new puzzle") << 0 << 0 << u"New Puzzle"_s << u"New Game"_s
                                    << QStringList { u"Current Figure: 1"_s, u"Figures: 0"_s,
                                           u"Puzzle: New Puzzle"_s, u"Game: New Game"_s };
        // Index 5 of 5 figures shows as 6, because the index is shown plus one with no clamp to
        // the count.
        QTest::newRow("past the last figure shows count + 1")
            << 5 << 5 << u"/home/player/Duvarar/birds.pzl"_s << u"/tmp/g1.gm"_s
            << QStringList { u"Current Figure: 6"_s, u"Figures: 5"_s, u"Puzzle: birds.pzl"_s,
                   u"Game: g1.gm"_s };
        // A null puzzle name leaves just the label.
        QTest::newRow("no puzzle loaded") << 0 << 0 << QString() << u"New Game"_s
                                          << QStringList { u"Current Figure: 1"_s, u"Figures: 0"_s,
                                                 u"Puzzle: "_s, u"Game: New Game"_s };
        // Spaces and dots in folder names do not matter; only the part after the last slash is
        // kept, relative paths included.
        QTest::newRow("names with spaces and dots")
            << 2 << 9 << u"/a b/c.d/my puzzle.pzl"_s << u"relative/saved game.gm"_s
            << QStringList { u"Current Figure: 3"_s, u"Figures: 9"_s, u"Puzzle: my puzzle.pzl"_s,
                   u"Game: saved game.gm"_s };
    }

    void panelTextsTellWhereThePlayerIs()
    {
        QFETCH(int, figureIndex);
        QFETCH(int, figureCount);
        QFETCH(QString, puzzleName);
        QFETCH(QString, gameName);
        QFETCH(QStringList, texts);
        // StatusPanelTexts is a free function, so the texts are checked without building a window.
        const auto shown = StatusPanelTexts(figureIndex, figureCount, puzzleName, gameName);
        QCOMPARE(QStringList(shown.begin(), shown.end()), texts);
    }

    void panelsAreFiftyWideAndEmptyBeforeTheFirstIdleMoment()
    {
        // Not shown and no event loop run, so no idle refresh has happened yet.
        TMainForm form;
        // Only the first three panels are checked here.
        for (int panel = 0; panel < 3; ++panel) {
            QCOMPARE(form.StatusBar->PanelText(panel), QString());
            QCOMPARE(form.StatusBar->PanelWidth(panel), 50);
        }
    }

    void idleRefreshShowsTheNamesWithTheirWidths()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Set directly on the form; the bar shows them only after the next idle refresh.
        form.PuzzleName = u"/home/player/Duvarar/animals.pzl"_s;
        form.GameName = u"/home/player/Games/g1.gm"_s;
        RunEventLoopUntilIdle();
        const StatusBarPanels& bar = *form.StatusBar;
        const QStringList expected { u"Current Figure: 1"_s,
            u"Figures: %1"_s.arg(form.Game->FigureCount()), u"Puzzle: animals.pzl"_s,
            u"Game: g1.gm"_s };
        // Panels sit edge to edge from the left: widths of 100 and 80 put panel 2 at x = 180.
        int left = 0;
        for (int panel = 0; panel < 4; ++panel) {
            QCOMPARE(bar.PanelText(panel), expected.at(panel));
            QCOMPARE(bar.PanelWidth(panel), ExpectedWidth(bar, expected.at(panel)));
            QCOMPARE(bar.PanelRect(panel).left(), left);
            left += bar.PanelWidth(panel);
        }
    }

    // A screen reader reads the four panel texts as they are now.
    void panelsAreReadableThroughAccessibility()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        RunEventLoopUntilIdle();
        StatusBarPanels* bar = form.StatusBar;
        const QStringList first = AccessiblePanelNames(bar);
        QCOMPARE(first.size(), StatusBarPanels::PanelCount);
        for (int panel = 0; panel < StatusBarPanels::PanelCount; ++panel) {
            QVERIFY(!first.at(panel).isEmpty());
            QCOMPARE(first.at(panel), bar->PanelText(panel));
            // Accessible rects are in screen coordinates, so the panel rect is moved by the bar's
            // global origin and keeps its size.
            const QRect drawn = QAccessible::queryAccessibleInterface(bar)->child(panel)->rect();
            QCOMPARE(drawn, QRect(bar->mapToGlobal(bar->PanelRect(panel).topLeft()),
                                bar->PanelRect(panel).size()));
        }

        // The next figure must reach a screen reader after the idle refresh and change only the
        // first panel.
        form.ActionNextFigure->trigger();
        RunEventLoopUntilIdle();
        const QStringList next = AccessiblePanelNames(bar);
        QCOMPARE(next.at(0), u"Current Figure: 2"_s);
        QCOMPARE(next.mid(1), first.mid(1));
    }

    void longPuzzleNameWidensItsPanelAndPushesTheGamePanel()
    {
        TMainForm form;
        // A wide window, so that both names fit across the bar.
        form.resize(1200, 500);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.PuzzleName = u"short.pzl"_s;
        RunEventLoopUntilIdle();
        const StatusBarPanels& bar = *form.StatusBar;
        const int shortWidth = bar.PanelWidth(2);
        const int shortGameLeft = bar.PanelRect(3).left();

        const QString longName
            = u"a puzzle file whose name goes on and on without any end in sight.pzl"_s;
        form.PuzzleName = u"/somewhere/"_s + longName;
        RunEventLoopUntilIdle();
        QCOMPARE(bar.PanelText(2), u"Puzzle: "_s + longName);
        QCOMPARE(bar.PanelWidth(2), ExpectedWidth(bar, u"Puzzle: "_s + longName));
        QVERIFY(bar.PanelWidth(2) > shortWidth);
        // The game panel moves right by exactly what the puzzle panel gained: a panel grown from
        // 90 to 400 shifts it by 310.
        QCOMPARE(bar.PanelRect(3).left(), shortGameLeft + bar.PanelWidth(2) - shortWidth);
    }

    void tabsInANameExpandToTabStops()
    {
        // A tab stop every eight average characters: the tab takes the room up to the next stop.
        StatusBarPanels bar;
        const QFontMetrics metrics = bar.fontMetrics();
        const int tabStop = 8 * metrics.averageCharWidth();
        const int width = StatusBarPanels::StatusTextWidth(u"a\tb"_s, metrics);
        // Integer division finds the first stop past the text before the tab: with an average
        // character width of 7 the stop spacing is 56, and an 'a' 7 wide gives (7 / 56 + 1) * 56 =
        // 56.
        const int firstStop = (metrics.horizontalAdvance(u"a"_s) / tabStop + 1) * tabStop;
        // The text after the tab starts at that stop, and the same 12 pixels of padding are added.
        QCOMPARE(width, firstStop + metrics.horizontalAdvance(u"b"_s) + 12);
    }

    void lastPanelReachesTheEndOfTheBarAtEveryWidth_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("640") << 640;
        QTest::newRow("777") << 777;
        QTest::newRow("1400") << 1400;
    }

    void lastPanelReachesTheEndOfTheBarAtEveryWidth()
    {
        QFETCH(int, windowWidth);
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        RunEventLoopUntilIdle();
        const StatusBarPanels& bar = *form.StatusBar;
        // Widths after the first idle refresh, before any resize.
        const QList<int> firstWidths { bar.PanelWidth(0), bar.PanelWidth(1), bar.PanelWidth(2) };
        form.resize(windowWidth, 500);
        RunEventLoopUntilIdle();
        QCOMPARE(bar.width(), windowWidth);
        // The last panel fills the rest of the bar: its right edge is the bar's last pixel column,
        // while the first three keep their text widths.
        QCOMPARE(bar.PanelRect(3).right(), bar.width() - 1);
        QCOMPARE(
            (QList<int> { bar.PanelWidth(0), bar.PanelWidth(1), bar.PanelWidth(2) }), firstWidths);
    }

    void unchangedRefreshRepaintsNothing()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        RunEventLoopUntilIdle();
        // Installed after the first refresh has painted, so only paints from here on count.
        PaintCounter counter(form.StatusBar);
        // An idle pass with nothing changed, then an explicit refresh with the same texts: neither
        // may repaint the bar.
        RunEventLoopUntilIdle();
        form.ActionStatusExecute();
        RunEventLoopUntilIdle();
        QCOMPARE(counter.Paints, 0);

        // A real change must repaint, which also shows that the counter works.
        form.GameName = u"/tmp/other.gm"_s;
        RunEventLoopUntilIdle();
        QCOMPARE(form.StatusBar->PanelText(3), u"Game: other.gm"_s);
        QVERIFY(counter.Paints > 0);
    }

    void barCatchesUpOnceTheMessageBoxIsClosed()
    {
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        RunEventLoopUntilIdle();
        QString shownWhileBoxOpen;
        // Runs inside the event loop below; the name changes, then a modal box opens on top of the
        // form.
        QTimer::singleShot(0, &form, [&] {
            form.GameName = u"/tmp/while-open.gm"_s;
            QMessageBox box(QMessageBox::Information, u"Information"_s, u"Figure does not exist!"_s,
                QMessageBox::Ok, &form);
            // This timer fires inside the box's own loop, so the panel read here shows whether the
            // bar refreshed while the box was open.
            QTimer::singleShot(100, &box, [&] {
                shownWhileBoxOpen = form.StatusBar->PanelText(3);
                box.accept();
            });
            box.exec();
        });
        // 300 ms is longer than the 100 ms the box stays open.
        RunEventLoopUntilIdle(std::chrono::milliseconds(300));
        QCOMPARE(shownWhileBoxOpen, u"Game: New Game"_s);
        QCOMPARE(form.StatusBar->PanelText(3), u"Game: while-open.gm"_s);
    }
};

QTEST_MAIN(StatusBarTest)
#include "StatusBarTest.moc"
