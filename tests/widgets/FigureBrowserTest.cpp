// SPDX-License-Identifier: GPL-3.0-or-later
// The Figures window on its own: what it selects when it opens, how a figure is chosen (Enter,
// double click, Continue) or not (Esc), the count, what a screen reader hears and the names in
// the player's language.
#include "FigureBrowser.h"

#include "FigureGridView.h"
#include "Translations.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Figures are numbered 1 to 40 for the player and stored at indexes 0 to 39.
constexpr int PuzzleSize = 40;

// Giving element 4 an X equal to the number makes each figure different, so each has its own key
// for Progress.
quadrel::TFigure FigureNumber(int number)
{
    quadrel::TFigure figure = quadrel::HomeFigure;
    figure[4].X = number;
    return figure;
}

// Figure number n is written at store index n - 1.
quadrel::FigureStore Puzzle()
{
    quadrel::FigureStore store;
    for (int number = 1; number <= PuzzleSize; ++number)
        store.Write(number - 1, FigureNumber(number));
    return store;
}

// Figures 1 to 20 are in the series "Animals" and 21 to 40 in "Boats"; each is named "Shape n".
std::vector<quadrel::FigureName> Names()
{
    std::vector<quadrel::FigureName> names;
    for (int number = 1; number <= PuzzleSize; ++number)
        names.push_back({ number <= 20 ? "Animals" : "Boats", "Shape " + std::to_string(number) });
    return names;
}

// The view's row is mapped back through the model to a store index; once a filter hides figures,
// the row and the figure index differ.
int CurrentFigure(const FigureBrowser& browser)
{
    return browser.Model()->FigureAt(browser.View()->currentIndex().row());
}

} // namespace

class FigureBrowserTest : public QObject {
    Q_OBJECT
private:
    quadrel::FigureStore puzzle = Puzzle();
    // Shared by every test; initTestCase fills it before any browser is opened.
    quadrel::Progress progress;

    // Returns nullptr when the window never appears, so the caller's QVERIFY(browser) fails
    // instead of testing a window that was never shown.
    std::unique_ptr<FigureBrowser> Open(int current, std::optional<int> continueAt = std::nullopt)
    {
        auto browser
            = std::make_unique<FigureBrowser>(puzzle, progress, Names(), current, continueAt);
        browser->resize(700, 500);
        browser->open();
        if (!QTest::qWaitForWindowExposed(browser.get()))
            return nullptr;
        return browser;
    }

private slots:
    void initTestCase()
    {
        // Figure 2 (index 1) is solved in 83000 ms, shown as 0:01:23, and figure 35 (index 34) in
        // 4000 ms, which makes the count "2 of 40 solved".
        progress.RecordSolve(
            quadrel::KeyOfFigure(FigureNumber(2)), { 83'000, "2026-12-13", false, {} });
        progress.RecordSolve(
            quadrel::KeyOfFigure(FigureNumber(35)), { 4'000, "2026-12-13", false, {} });
    }

    void opensWithTheCurrentFigureSelectedAndInView()
    {
        const auto browser = Open(33);
        QVERIFY(browser);
        QCOMPARE(browser->windowTitle(), u"Figures"_s);
        // Open(33) selects store index 33, figure 34, and that cell must lie fully inside the
        // viewport.
        QCOMPARE(CurrentFigure(*browser), 33);
        const QRect cell = browser->View()->visualRect(browser->View()->currentIndex());
        QVERIFY(browser->View()->viewport()->rect().contains(cell));
        QCOMPARE(browser->findChild<QLabel*>(u"SolvedCount"_s)->text(), u"2 of 40 solved"_s);
    }

    void chooseWithTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("chosen");
        // Every row opens at index 5, so Enter alone chooses 5, Right then Enter chooses 6, and
        // End then Enter chooses the last index, 39.
        QTest::newRow("Enter on the current figure") << int(Qt::Key_Return) << 5;
        QTest::newRow("one to the right, then Enter") << int(Qt::Key_Right) << 6;
        QTest::newRow("End, then Enter") << int(Qt::Key_End) << PuzzleSize - 1;
    }
    void chooseWithTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, chosen);
        const auto browser = Open(5);
        QVERIFY(browser);
        QSignalSpy spy(browser.get(), &FigureBrowser::FigureChosen);
        // The Return row presses Enter only once, through the second click.
        if (key != Qt::Key_Return)
            QTest::keyClick(browser->View(), Qt::Key(key));
        QTest::keyClick(browser->View(), Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), chosen);
        // Choosing a figure also accepts the dialog and hides it.
        QCOMPARE(browser->result(), int(QDialog::Accepted));
        QVERIFY(!browser->isVisible());
    }

    void doubleClickChoosesTheFigureUnderThePointer()
    {
        const auto browser = Open(0);
        QVERIFY(browser);
        QSignalSpy spy(browser.get(), &FigureBrowser::FigureChosen);
        const QModelIndex third = browser->Model()->IndexOfFigure(2);
        const QPoint centre = browser->View()->visualRect(third).center();
        // A single click first, then the double click: exactly one signal is expected, so a single
        // click selects without choosing.
        QTest::mouseClick(browser->View()->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(browser->View()->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
    }

    void escapeClosesWithoutChoosing()
    {
        const auto browser = Open(3);
        QVERIFY(browser);
        QSignalSpy spy(browser.get(), &FigureBrowser::FigureChosen);
        QTest::keyClick(browser->View(), Qt::Key_Escape);
        QVERIFY(!browser->isVisible());
        QCOMPARE(browser->result(), int(QDialog::Rejected));
        QCOMPARE(spy.count(), 0);
    }

    void continueGoesWhereThePuzzleWasLeft_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("remembered");
        QTest::addColumn<bool>("enabled");
        // Continue is enabled only when the remembered index differs from the current one and lies
        // inside the puzzle; 40 is one past the last index, 39.
        QTest::newRow("left at figure 18") << 0 << 17 << true;
        QTest::newRow("already there") << 17 << 17 << false;
        QTest::newRow("nothing remembered") << 0 << -1 << false;
        QTest::newRow("remembered past the end of a shortened puzzle") << 0 << PuzzleSize << false;
    }
    void continueGoesWhereThePuzzleWasLeft()
    {
        QFETCH(int, current);
        QFETCH(int, remembered);
        QFETCH(bool, enabled);
        const auto browser
            = Open(current, remembered >= 0 ? std::optional<int>(remembered) : std::nullopt);
        QVERIFY(browser);
        auto* button = browser->findChild<QPushButton*>(u"Continue"_s);
        QCOMPARE(button->isEnabled(), enabled);
        QSignalSpy spy(browser.get(), &FigureBrowser::FigureChosen);
        // Clicking a disabled button does nothing, so no signal may come for the disabled rows.
        button->click();
        QCOMPARE(spy.count(), enabled ? 1 : 0);
        if (enabled)
            QCOMPARE(spy.at(0).at(0).toInt(), remembered);
    }

    void searchNarrowsTheGridAndEnterChoosesTheFirstMatch()
    {
        const auto browser = Open(0);
        QVERIFY(browser);
        QSignalSpy spy(browser.get(), &FigureBrowser::FigureChosen);
        auto* search = browser->findChild<QLineEdit*>(u"Search"_s);
        // The search ignores case; only "Shape 35" contains "shape 35", and Enter in the search
        // box chooses that single row, index 34.
        QTest::keyClicks(search, u"shape 35"_s);
        QCOMPARE(browser->Model()->rowCount(), 1);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 34);
    }

    void filterKeepsTheSelectionWhenItCan()
    {
        const auto browser = Open(1);
        QVERIFY(browser);
        auto* shown = browser->findChild<QComboBox*>(u"ShownFilter"_s);
        // Only indexes 1 and 34 are solved. Index 1 stays selected under "Solved", moves to the
        // first row, index 0, when "Not solved" hides it, and comes back when "All" shows it
        // again.
        shown->setCurrentIndex(shown->findText(u"Solved"_s));
        QCOMPARE(browser->Model()->rowCount(), 2);
        QCOMPARE(CurrentFigure(*browser), 1);
        shown->setCurrentIndex(shown->findText(u"Not solved"_s));
        QCOMPARE(CurrentFigure(*browser), 0);
        shown->setCurrentIndex(shown->findText(u"All"_s));
        QCOMPARE(CurrentFigure(*browser), 1);
    }

    void seriesChoiceListsTheSeries()
    {
        const auto browser = Open(0);
        QVERIFY(browser);
        auto* series = browser->findChild<QComboBox*>(u"SeriesFilter"_s);
        QVERIFY(series->isVisibleTo(browser.get()));
        // Three entries: the two series plus one more at index 0, which later tests set to show
        // every series again.
        QCOMPARE(series->count(), 3);
        series->setCurrentIndex(series->findText(u"Boats"_s));
        // "Boats" holds figures 21 to 40, so its first row is store index 20.
        QCOMPARE(browser->Model()->rowCount(), 20);
        QCOMPARE(browser->Model()->FigureAt(0), 20);
    }

    void screenReaderHearsEachCell_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("name");
        QTest::newRow("solved") << 1 << u"2 Shape 2, solved in 0:01:23"_s;
        QTest::newRow("not solved") << 0 << u"1 Shape 1, not solved"_s;
    }
    void screenReaderHearsEachCell()
    {
        QFETCH(int, figure);
        QFETCH(QString, name);
        const auto browser = Open(0);
        QVERIFY(browser);
        // The grid is reached as an accessible table with one row per figure, so with no filter,
        // cell (figure, 0) is that figure's cell.
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(browser->View());
        QVERIFY(grid);
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        QAccessibleInterface* cell = table->cellAt(figure, 0);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), name);
    }

    // The names file speaks English; the window shows each name and series in the player's
    // language, English where no translation is loaded or where it does not know the name (a
    // puzzle of the player's own), and the search finds the name the player reads.
    void namesInThePlayersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("search");
        QTest::newRow("German") << u"de"_s << u"Buchstabe E"_s << u"Buchstaben und Ziffern"_s
                                << u"buchstabe"_s;
        QTest::newRow("no translation")
            << QString() << u"Letter E"_s << u"Letters and digits"_s << u"letter"_s;
    }
    void namesInThePlayersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, letter);
        QFETCH(QString, series);
        QFETCH(QString, search);
        // The translator lives on the stack; the scope guard removes it however the test row ends,
        // so it never stays installed for the next row.
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(TranslationsFolder() + u"/quadrel_"_s + language + u".qm"_s));
            QCoreApplication::installTranslator(&translator);
        }
        const auto untranslate
            = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        std::vector<quadrel::FigureName> names = Names();
        // Only index 2 gets a name the translation may know; index 3 keeps "Shape 4", which must
        // show untranslated.
        names[2] = { "Letters and digits", "Letter E" };
        // The browser is never shown, since the model and widgets answer without a window.
        FigureBrowser browser(puzzle, progress, names, 0, std::nullopt);
        const QAbstractItemModel* grid = browser.View()->model();

        QCOMPARE(grid->index(2, 0).data().toString(), u"3 "_s + letter);
        QCOMPARE(grid->index(3, 0).data().toString(), u"4 Shape 4"_s);

        auto* seriesChoice = browser.findChild<QComboBox*>(u"SeriesFilter"_s);
        const int item = seriesChoice->findText(series);
        // Index 0 is not a series, so a match must be above 0.
        QVERIFY2(item > 0, qPrintable(series));
        seriesChoice->setCurrentIndex(item);
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->index(0, 0).data().toString(), u"3 "_s + letter);
        seriesChoice->setCurrentIndex(0);

        // The search matches the name as displayed, so the German row finds the figure only by
        // "buchstabe" and not by its English name.
        browser.findChild<QLineEdit*>(u"Search"_s)->setText(search);
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(browser.Model()->FigureAt(0), 2);
    }
};

QTEST_MAIN(FigureBrowserTest)
#include "FigureBrowserTest.moc"
