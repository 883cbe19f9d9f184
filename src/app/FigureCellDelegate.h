// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// One cell of the figure browser: the silhouette centred in a frame of one size for every
// figure, then the number and name, the solved mark with the best time, and the ways found.
class FigureCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The same for every cell, so the grid never measures more than one.
    static QSize CellSize(const QFontMetrics& metrics);
};
