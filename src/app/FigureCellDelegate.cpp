// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureCellDelegate.h"

#include "DurationText.h"
#include "FigureListModel.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int CellMargin = 6;
constexpr int TextLines = 3;
constexpr int ExtraCellWidth = 40;
const QColor SolvedColor(0, 128, 0);
constexpr QChar SolvedMark { 0x2713 }; // a check mark

} // namespace

// The width is the thumbnail plus a fixed 40 pixels. The height is the thumbnail, a margin above
// and below it, and three text lines. With a 16-pixel font height that is ThumbnailSide + 12 + 48.
QSize FigureCellDelegate::CellSize(const QFontMetrics& metrics)
{
    return { FigureListModel::ThumbnailSide + ExtraCellWidth,
        FigureListModel::ThumbnailSide + 2 * CellMargin + TextLines * metrics.height() };
}

QSize FigureCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return CellSize(option.fontMetrics);
}

void FigureCellDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The style draws only the cell background and the selection highlight. Text and icon are
    // cleared from the copied option so the delegate can lay them out itself.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    background.icon = QIcon();
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, option.widget);

    // Half a margin is taken off the top and both sides, none off the bottom. The thumbnail frame
    // is centred horizontally in what remains.
    const QRect cell = option.rect.adjusted(CellMargin / 2, CellMargin / 2, -CellMargin / 2, 0);
    const QRect frame(cell.left() + (cell.width() - FigureListModel::ThumbnailSide) / 2,
        cell.top() + CellMargin / 2, FigureListModel::ThumbnailSide,
        FigureListModel::ThumbnailSide);
    const QImage thumbnail = index.data(FigureListModel::ThumbnailRole).value<QImage>();
    if (!thumbnail.isNull()) {
        // A thumbnail smaller than the frame is centred in it, so silhouettes of different shapes
        // line up from cell to cell.
        const QPoint corner(frame.left() + (frame.width() - thumbnail.width()) / 2,
            frame.top() + (frame.height() - thumbnail.height()) / 2);
        painter->drawImage(corner, thumbnail);
    }

    const QFontMetrics& metrics = option.fontMetrics;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorRole textRole = selected ? QPalette::HighlightedText : QPalette::Text;
    // The first text line, the number and name, starts one margin below the frame and is elided to
    // the cell width.
    QRect line(cell.left(), frame.bottom() + CellMargin, cell.width(), metrics.height());
    painter->save();
    painter->setPen(option.palette.color(textRole));
    painter->drawText(line, Qt::AlignHCenter | Qt::AlignVCenter,
        metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, line.width()));
    line.translate(0, metrics.height());
    // A negative best time means unsolved. That line then stays blank but keeps its place, because
    // the translate below happens either way, so the ways text is always on the third line.
    const qint64 best = index.data(FigureListModel::BestTimeRole).toLongLong();
    if (best >= 0) {
        QString solved = QString(SolvedMark) + QLatin1Char(' ') + DurationText(best);
        if (index.data(FigureListModel::HintedRole).toBool())
            solved = tr("%1 (hints)").arg(solved);
        // Green is used only on unselected cells; a selected cell keeps the highlighted-text
        // colour for contrast. The pen is set back afterwards for the ways line.
        if (!selected)
            painter->setPen(SolvedColor);
        painter->drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, solved);
        painter->setPen(option.palette.color(textRole));
    }
    line.translate(0, metrics.height());
    const QString ways = index.data(FigureListModel::WaysRole).toString();
    if (!ways.isEmpty())
        painter->drawText(line, Qt::AlignHCenter | Qt::AlignVCenter,
            metrics.elidedText(ways, Qt::ElideRight, line.width()));
    painter->restore();
}
