// SPDX-License-Identifier: GPL-3.0-or-later
// The figure browser's list, without a window: which figures each filter, series and search
// shows, the count of solved figures and what a screen reader says for each cell.
#include "FigureListModel.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using quadrel::FigureName;

namespace {

// Figures 1 to 12 sit at store indexes 0 to 11.
constexpr int PuzzleSize = 12;

// Twelve figures; figure 12 repeats figure 1's record, so solving one solves both.
quadrel::TFigure FigureNumber(int number)
{
    quadrel::TFigure figure = quadrel::HomeFigure;
    // Setting X to 1 for figure 12 makes it identical to figure 1, so both share one key.
    figure[4].X = number == PuzzleSize ? 1 : number;
    return figure;
}

quadrel::FigureStore Puzzle()
{
    quadrel::FigureStore store;
    for (int number = 1; number <= PuzzleSize; ++number)
        store.Write(number - 1, FigureNumber(number));
    return store;
}

// Figures 1 (and so 12), 3 and 10 are solved.
quadrel::Progress Solved()
{
    quadrel::Progress progress;
    // The times are in ms: 83000 ms is 0:01:23, and 3723000 ms is 3600000 + 120000 + 3000, shown
    // as 1:02:03. Only figure 3's record is marked hinted.
    progress.RecordSolve(
        quadrel::KeyOfFigure(FigureNumber(1)), { 83'000, "2026-12-13", false, {} });
    progress.RecordSolve(
        quadrel::KeyOfFigure(FigureNumber(3)), { 3'723'000, "2026-12-13", true, {} });
    // This record carries figure 10's own key in its last field. Together with the count of 3 that
    // Names gives figure 10, the cell reads "ways found: 1 of 3".
    progress.RecordSolve(quadrel::KeyOfFigure(FigureNumber(10)),
        { 5'000, "2026-12-13", false, quadrel::KeyOfFigure(FigureNumber(10)) });
    return progress;
}

std::vector<FigureName> Names()
{
    std::vector<FigureName> names;
    // Figures 1 to 6 are in "Animals" and 7 to 12 in "Boats". Figure 2 is "Cat", figure 10 is
    // "Catamaran", and the last field is 3 only for figure 10.
    for (int number = 1; number <= PuzzleSize; ++number)
        names.push_back({ number <= 6 ? "Animals" : "Boats",
            number == 2        ? "Cat"
                : number == 10 ? "Catamaran"
                               : "Shape " + std::to_string(number),
            0, number == 10 ? 3 : 0 });
    return names;
}

// Store indexes are turned back into the 1-based numbers the rows list.
QList<int> ShownNumbers(const FigureListModel& model)
{
    QList<int> numbers;
    for (int row = 0; row < model.rowCount(); ++row)
        numbers.append(model.FigureAt(row) + 1);
    return numbers;
}

} // namespace

class FigureListModelTest : public QObject {
    Q_OBJECT
private:
    quadrel::FigureStore puzzle = Puzzle();
    quadrel::Progress progress = Solved();

private slots:
    void filterSeriesAndSearch_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<int>>("numbers");
        // The Shown values pass through the test data as ints and are cast back in the test.
        const int all = int(FigureListModel::Shown::All);
        const int solved = int(FigureListModel::Shown::Solved);
        const int notSolved = int(FigureListModel::Shown::NotSolved);
        QTest::newRow("everything") << all << QString() << QString()
                                    << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
        QTest::newRow("solved, with the repeated record")
            << solved << QString() << QString() << QList<int> { 1, 3, 10, 12 };
        QTest::newRow("not solved")
            << notSolved << QString() << QString() << QList<int> { 2, 4, 5, 6, 7, 8, 9, 11 };
        QTest::newRow("name, any case") << all << QString() << u"cAt"_s << QList<int> { 2, 10 };
        // "1" matches by number 1, 10, 11 and 12; the names of 1, 11 and 12 also contain "1", yet
        // each figure appears once.
        QTest::newRow("number as digits")
            << all << QString() << u"1"_s << QList<int> { 1, 10, 11, 12 };
        // Figure 7 matches both by number and by the name "Shape 7", and is still listed once.
        QTest::newRow("digits also find names") << all << QString() << u"7"_s << QList<int> { 7 };
        // The search is trimmed before matching, so the spaces around "cat" do not stop a match.
        QTest::newRow("spaces around the search")
            << all << QString() << u"  cat "_s << QList<int> { 2, 10 };
        QTest::newRow("one series")
            << all << u"Boats"_s << QString() << QList<int> { 7, 8, 9, 10, 11, 12 };
        // "Boats" and "Solved" leave figures 10 and 12; only "Catamaran" (figure 10) contains
        // "cat".
        QTest::newRow("series, solved and search together")
            << solved << u"Boats"_s << u"cat"_s << QList<int> { 10 };
        QTest::newRow("nothing matches") << all << QString() << u"zebra"_s << QList<int> {};
    }
    void filterSeriesAndSearch()
    {
        QFETCH(int, shown);
        QFETCH(QString, series);
        QFETCH(QString, search);
        QFETCH(QList<int>, numbers);
        FigureListModel model(puzzle, progress, Names());
        model.SetShown(FigureListModel::Shown(shown));
        model.SetSeries(series);
        model.SetSearch(search);
        QCOMPARE(ShownNumbers(model), numbers);
        // IndexOfFigure is the inverse of FigureAt: each shown figure maps back to its row.
        for (int row = 0; row < numbers.size(); ++row)
            QCOMPARE(model.IndexOfFigure(numbers[row] - 1).row(), row);
    }

    void clearingTheFiltersShowsEveryFigureAgain()
    {
        FigureListModel model(puzzle, progress, Names());
        model.SetShown(FigureListModel::Shown::Solved);
        model.SetSearch(u"cat"_s);
        // A figure hidden by the filters has no row, so its index is invalid.
        QVERIFY(!model.IndexOfFigure(1).isValid());
        model.SetShown(FigureListModel::Shown::All);
        model.SetSearch(QString());
        QCOMPARE(model.rowCount(), PuzzleSize);
        QCOMPARE(model.IndexOfFigure(1).row(), 1);
    }

    void countsSolvedFiguresOfThisPuzzle_data()
    {
        QTest::addColumn<bool>("anySolved");
        QTest::addColumn<int>("solvedCount");
        // Four figures count because figure 12 shares figure 1's record; the record of figure 99
        // belongs to no figure in this puzzle and adds nothing.
        QTest::newRow("three records solved, one of them twice in the puzzle") << true << 4;
        QTest::newRow("nothing solved yet") << false << 0;
    }
    void countsSolvedFiguresOfThisPuzzle()
    {
        QFETCH(bool, anySolved);
        QFETCH(int, solvedCount);
        const quadrel::Progress none;
        quadrel::Progress withOther = progress;
        // A figure of another puzzle does not count here.
        withOther.RecordSolve(
            quadrel::KeyOfFigure(FigureNumber(99)), { 1, "2026-12-13", false, {} });
        // With no names the model still counts; FigureCount is all 12 figures whatever is solved.
        FigureListModel model(puzzle, anySolved ? withOther : none, {});
        QCOMPARE(model.SolvedCount(), solvedCount);
        QCOMPARE(model.FigureCount(), PuzzleSize);
    }

    void screenReaderText_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("text");
        QTest::newRow("named, solved") << true << 0 << u"1 Shape 1, solved in 0:01:23"_s;
        QTest::newRow("named, not solved") << true << 1 << u"2 Cat, not solved"_s;
        QTest::newRow("over an hour") << true << 2 << u"3 Shape 3, solved in 1:02:03"_s;
        // Without names, the text starts with the number alone and no name follows it.
        QTest::newRow("numbers only, solved") << false << 9 << u"10, solved in 0:00:05"_s;
        QTest::newRow("numbers only, not solved") << false << 10 << u"11, not solved"_s;
    }
    void screenReaderText()
    {
        QFETCH(bool, named);
        QFETCH(int, figure);
        QFETCH(QString, text);
        FigureListModel model(puzzle, progress, named ? Names() : std::vector<FigureName> {});
        QCOMPARE(model.data(model.IndexOfFigure(figure), Qt::AccessibleTextRole).toString(), text);
    }

    void cellContents_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("display");
        QTest::addColumn<qlonglong>("best");
        QTest::addColumn<bool>("hinted");
        QTest::addColumn<QString>("ways");
        // An unsolved figure reports a best time of -1; the ways text is empty unless the names
        // give a count of ways.
        QTest::newRow("solved with hints")
            << 2 << u"3 Shape 3"_s << 3'723'000LL << true << QString();
        QTest::newRow("ways known, one found")
            << 9 << u"10 Catamaran"_s << 5'000LL << false << u"ways found: 1 of 3"_s;
        QTest::newRow("not solved") << 1 << u"2 Cat"_s << -1LL << false << QString();
    }
    void cellContents()
    {
        QFETCH(int, figure);
        QFETCH(QString, display);
        QFETCH(qlonglong, best);
        QFETCH(bool, hinted);
        QFETCH(QString, ways);
        FigureListModel model(puzzle, progress, Names());
        const QModelIndex index = model.IndexOfFigure(figure);
        QCOMPARE(model.data(index).toString(), display);
        QCOMPARE(model.data(index, FigureListModel::BestTimeRole).toLongLong(), best);
        QCOMPARE(model.data(index, FigureListModel::HintedRole).toBool(), hinted);
        QCOMPARE(model.data(index, FigureListModel::WaysRole).toString(), ways);
    }

    void namesThatDoNotFitThePuzzleAreNotUsed()
    {
        // Eleven names for twelve figures: the whole list is dropped, so there are no series and
        // each cell shows only its number.
        std::vector<FigureName> tooFew = Names();
        tooFew.pop_back();
        FigureListModel model(puzzle, progress, tooFew);
        QVERIFY(!model.HasNames());
        QVERIFY(model.Series().isEmpty());
        QCOMPARE(model.data(model.index(1)).toString(), u"2"_s);
    }

    void seriesInTheOrderTheyFirstAppear()
    {
        FigureListModel model(puzzle, progress, Names());
        QCOMPARE(model.Series(), (QStringList { u"Animals"_s, u"Boats"_s }));
    }

    void thumbnailsFitTheCellAndAreCentredByTheirSize()
    {
        quadrel::FigureStore wide;
        quadrel::TFigure spread = quadrel::HomeFigure;
        // Moving element 6 far to the side makes the figure wide, so its thumbnail fills the
        // cell's width and keeps its shape with a smaller height.
        spread[6].X = 600;
        wide.Write(0, quadrel::HomeFigure);
        wide.Write(1, spread);
        quadrel::TFigure broken = quadrel::HomeFigure;
        // The model returns a null thumbnail for this figure instead of drawing it.
        broken[1].Angle = 7;
        wide.Write(2, broken);
        FigureListModel model(wide, progress, {});
        const QImage home
            = model.data(model.index(0), FigureListModel::ThumbnailRole).value<QImage>();
        QCOMPARE(home.size(), QSize(64, 64));
        const QImage scaled
            = model.data(model.index(1), FigureListModel::ThumbnailRole).value<QImage>();
        QCOMPARE(scaled.width(), FigureListModel::ThumbnailSide);
        QVERIFY(scaled.height() < FigureListModel::ThumbnailSide);
        QVERIFY(
            model.data(model.index(2), FigureListModel::ThumbnailRole).value<QImage>().isNull());
    }
};

QTEST_GUILESS_MAIN(FigureListModelTest)
#include "FigureListModelTest.moc"
