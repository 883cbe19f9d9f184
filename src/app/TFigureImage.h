// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

// Shows the current figure's silhouette centred in the figure area, with the hints asked for
// drawn over it. Its background colour is see-through, so the figure area's skin shows around
// the silhouette.
class TFigureImage : public QWidget {
    Q_OBJECT
public:
    explicit TFigureImage(QWidget* parent = nullptr);

    // Drawn centred; its see-through pixels (as ImageFromBitmap makes them from a colour that is
    // left out) let the skin show.
    void SetPicture(const QImage& picture);
    void ClearPicture();
    // The hint outlines, laid over the picture from its top-left corner, see-through where
    // there is none. A null image shows none.
    void SetHintPicture(const QImage& hints);
    const QPixmap& HintPicture() const { return Hints; }
    const QPixmap& Picture() const { return Shown; }
    // Where the picture lands inside the widget.
    QRect PictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap Shown;
    QPixmap Hints;
};
