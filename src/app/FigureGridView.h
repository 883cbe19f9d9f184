// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

// A grid of cells of one size, filled row by row. Where a cell lies follows from its row
// number alone, so the grid lays out a million figures as fast as ten and paints only the
// cells in view. It stays a QListView for everything else (selection, keys, and what a screen
// reader is told about each cell).
class FigureGridView : public QListView {
    Q_OBJECT
public:
    explicit FigureGridView(QWidget* parent = nullptr);

    void SetCellSize(QSize size);
    QSize CellSize() const { return cellSize_; }
    int Columns() const;

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;
    // Typing in the grid finds nothing by itself; the window's search box does that.
    void keyboardSearch(const QString&) override { }

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int RowCount() const;
    // Cell rectangles in the coordinates of the whole grid, before scrolling.
    QRect CellRect(int row) const;
    int LeftMargin() const;
    // The first and one past the last row whose cells meet the band [top, bottom].
    std::pair<int, int> RowsBetween(int top, int bottom) const;

    QSize cellSize_ { 1, 1 };
};
