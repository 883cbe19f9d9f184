// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureGridView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

// Cells wrap to the viewport width, so there is no horizontal scrolling. With the vertical bar
// always shown, the viewport width, and with it Columns(), does not change when the content starts
// to overflow.
FigureGridView::FigureGridView(QWidget* parent)
    : QListView(parent)
{
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(ScrollPerPixel);
}

void FigureGridView::SetCellSize(QSize size)
{
    // The size is at least 1×1, so the divisions by cell width and height elsewhere never divide
    // by zero.
    cellSize_ = size.expandedTo(QSize(1, 1));
    updateGeometries();
    viewport()->update();
}

int FigureGridView::RowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int FigureGridView::Columns() const
{
    // There is always at least one column, even when the viewport is narrower than a cell.
    // Example: a 430-pixel viewport with 80-pixel cells gives 5 columns.
    return std::max(1, viewport()->width() / cellSize_.width());
}

int FigureGridView::LeftMargin() const
{
    // Leftover width is split between both sides to centre the grid. In that example 430 − 5×80 =
    // 30, so the left margin is 15 pixels.
    return std::max(0, (viewport()->width() - Columns() * cellSize_.width()) / 2);
}

QRect FigureGridView::CellRect(int row) const
{
    const int columns = Columns();
    return QRect(QPoint(LeftMargin() + row % columns * cellSize_.width(),
                     row / columns * cellSize_.height()),
        cellSize_);
}

int FigureGridView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

QRect FigureGridView::visualRect(const QModelIndex& index) const
{
    // An index from another parent, or past the last row, has no rectangle.
    if (!index.isValid() || index.parent() != rootIndex() || index.row() >= RowCount())
        return {};
    return CellRect(index.row()).translated(0, -verticalOffset());
}

QModelIndex FigureGridView::indexAt(const QPoint& point) const
{
    if (!model())
        return {};
    // This reverses CellRect: the point is moved by the margin and by the scroll offset. Points in
    // the side margins, or beyond the last column, hit no cell.
    const int x = point.x() - LeftMargin();
    const int y = point.y() + verticalOffset();
    if (x < 0 || y < 0 || x >= Columns() * cellSize_.width())
        return {};
    // The line is multiplied by the columns in 64 bits, so a far scroll cannot overflow before the
    // check against the row count.
    const qint64 row = qint64 { y / cellSize_.height() } * Columns() + x / cellSize_.width();
    if (row >= RowCount())
        return {};
    return model()->index(static_cast<int>(row), 0, rootIndex());
}

std::pair<int, int> FigureGridView::RowsBetween(int top, int bottom) const
{
    const int columns = Columns();
    const int count = RowCount();
    const int firstLine = std::max(0, top / cellSize_.height());
    const int lastLine = std::max(0, bottom / cellSize_.height());
    const qint64 first = std::min<qint64>(qint64 { firstLine } * columns, count);
    const qint64 end = std::min<qint64>((qint64 { lastLine } + 1) * columns, count);
    return { static_cast<int>(first), static_cast<int>(end) };
}

// Targets are worked out in grid coordinates, and the scroll bar clamps them into its range.
// EnsureVisible scrolls only when the cell lies partly outside the viewport, and then by the least
// amount.
void FigureGridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const QRect cell = CellRect(index.row());
    const int height = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    switch (hint) {
    case PositionAtTop:
        bar->setValue(cell.top());
        break;
    case PositionAtBottom:
        bar->setValue(cell.bottom() + 1 - height);
        break;
    case PositionAtCenter:
        bar->setValue(cell.center().y() - height / 2);
        break;
    case EnsureVisible:
        if (cell.top() < bar->value())
            bar->setValue(cell.top());
        else if (cell.bottom() + 1 > bar->value() + height)
            bar->setValue(cell.bottom() + 1 - height);
        break;
    }
}

QModelIndex FigureGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int count = RowCount();
    if (count == 0)
        return {};
    const int columns = Columns();
    const int current = currentIndex().isValid() ? currentIndex().row() : 0;
    // A page is the number of whole lines that fit in the viewport, at least one, times the number
    // of columns.
    const int page = std::max(1, viewport()->height() / cellSize_.height()) * columns;
    qint64 row = current;
    switch (action) {
    case MoveLeft:
    case MovePrevious:
        row = current - 1;
        break;
    case MoveRight:
    case MoveNext:
        row = current + 1;
        break;
    case MoveUp:
        row = current - columns;
        break;
    case MoveDown:
        row = current + columns;
        break;
    case MovePageUp:
        row = current - page;
        break;
    case MovePageDown:
        // The sum is done in 64 bits so that a large page added to a high row cannot overflow int.
        row = qint64 { current } + page;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    }
    // Up or down from the first or last line stays in the same column; the ends stop moving.
    if ((action == MoveUp || action == MoveDown) && (row < 0 || row >= count))
        row = current;
    // All other moves clamp to the first or last row, so PageDown near the end lands on the last
    // figure.
    row = std::clamp<qint64>(row, 0, count - 1);
    return model()->index(static_cast<int>(row), 0, rootIndex());
}

void FigureGridView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags)
{
    if (!selectionModel())
        return;
    // The rubber band arrives in viewport coordinates and is moved into grid coordinates. Only
    // rows on the lines it crosses are tested, and in single-selection mode only the first cell it
    // hits is selected.
    const QRect band = rect.normalized().translated(0, verticalOffset());
    const auto [first, end] = RowsBetween(band.top(), band.bottom());
    QItemSelection selection;
    for (int row = first; row < end; ++row) {
        if (CellRect(row).intersects(band)) {
            const QModelIndex index = model()->index(row, 0, rootIndex());
            selection.select(index, index);
            if (selectionMode() == SingleSelection)
                break;
        }
    }
    selectionModel()->select(selection, flags);
}

QRegion FigureGridView::visualRegionForSelection(const QItemSelection& selection) const
{
    // Only rows currently on screen add to the region, so a large selection range costs no more
    // than the visible cells.
    const auto [first, end]
        = RowsBetween(verticalOffset(), verticalOffset() + viewport()->height());
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        for (int row = std::max(range.top(), first); row <= std::min(range.bottom(), end - 1);
             ++row)
            region += visualRect(model()->index(row, 0, rootIndex()));
    }
    return region;
}

void FigureGridView::doItemsLayout()
{
    // Nothing to measure: every cell has its place already.
    QAbstractItemView::doItemsLayout();
}

// The content height is the line count, rounded up, times the cell height; 12 figures in 5 columns
// make 3 lines. The range is that height minus the viewport, clamped into int. A step is half a
// cell, and a page leaves half a cell of overlap.
void FigureGridView::updateGeometries()
{
    const int columns = Columns();
    const qint64 lines = (qint64 { RowCount() } + columns - 1) / columns;
    const qint64 height = lines * cellSize_.height();
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(cellSize_.height() / 2);
    bar->setPageStep(std::max(cellSize_.height(), viewport()->height() - cellSize_.height() / 2));
    bar->setRange(
        0, static_cast<int>(std::clamp<qint64>(height - viewport()->height(), 0, INT_MAX)));
    QAbstractItemView::updateGeometries();
}

void FigureGridView::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    // The column count follows the width, so the scroll range is worked out again after every
    // resize.
    updateGeometries();
}

void FigureGridView::scrollContentsBy(int, int dy)
{
    // Only vertical scrolling exists. The viewport's pixels are moved and only the strip that is
    // uncovered gets repainted.
    viewport()->scroll(0, dy);
}

void FigureGridView::paintEvent(QPaintEvent* event)
{
    if (!model())
        return;
    QPainter painter(viewport());
    const QRect area = event->rect();
    // Only rows on lines that meet the dirty rectangle are visited. Each cell gets fresh selected
    // and focus flags before its delegate paints it.
    const auto [first, end]
        = RowsBetween(area.top() + verticalOffset(), area.bottom() + verticalOffset());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex current = currentIndex();
    for (int row = first; row < end; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = visualRect(index);
        if (!option.rect.intersects(area))
            continue;
        option.state.setFlag(QStyle::State_Selected, selectionModel()->isSelected(index));
        option.state.setFlag(QStyle::State_HasFocus, hasFocus() && index == current);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}
