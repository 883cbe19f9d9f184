// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFigureImage.h"
#include "TPatternPanel.h"

#include <QPainter>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The grab is converted to RGB32 so that every pixel reads back fully opaque and can be compared
// directly with qRgb values, which also carry full alpha.
QImage Rendered(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A 3 x 2 skin whose every pixel has its own colour, so the test can tell where the pattern starts.
QPixmap NumberedSkin()
{
    // Pixel (x, y) gets red 40x+10, green 100y+20 and blue 77. For example, (2, 1) becomes (90,
    // 120, 77), so all six pixels differ and each one shows which skin pixel was drawn.
    QImage skin(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x)
            skin.setPixel(x, y, qRgb(40 * x + 10, 100 * y + 20, 77));
    return QPixmap::fromImage(skin);
}

} // namespace

class PatternPanelTest : public QObject {
    Q_OBJECT
private slots:
    void panelIsSunkenWithAOnePixelFrame()
    {
        TPatternPanel panel;
        panel.resize(40, 30);
        const QImage image = Rendered(panel);
        const QRgb shadow = panel.palette().color(QPalette::Dark).rgb();
        const QRgb highlight = panel.palette().color(QPalette::Light).rgb();
        // In the 40 x 30 panel, row 0 and column 0 are the shadow side and row 29 and column 39
        // are the light side. The two corners show which colour wins where the sides meet.
        QCOMPARE(image.pixel(10, 0), shadow);
        QCOMPARE(image.pixel(0, 10), shadow);
        QCOMPARE(image.pixel(10, 29), highlight);
        QCOMPARE(image.pixel(39, 10), highlight);
        QCOMPARE(image.pixel(0, 0), shadow);
        QCOMPARE(image.pixel(39, 29), highlight);
    }

    void panelWithoutSkinIsSilver()
    {
        TPatternPanel panel;
        panel.resize(40, 30);
        const QImage image = Rendered(panel);
        // These points sit just inside the one-pixel frame and at its middle, so each one is
        // inside the panel.
        for (const QPoint inside : { QPoint(1, 1), QPoint(20, 15), QPoint(38, 28) })
            QCOMPARE(image.pixel(inside), qRgb(192, 192, 192));
    }

    void skinRepeatsFromThePanelsTopLeftCorner()
    {
        TPatternPanel panel;
        panel.resize(40, 30);
        const QPixmap skin = NumberedSkin();
        panel.SetSkin(skin);
        const QImage image = Rendered(panel);
        const QImage pattern = skin.toImage().convertToFormat(QImage::Format_RGB32);
        // The expected colour is taken at panel coordinates modulo the skin size, counted from the
        // panel's own (0, 0). For example, (17, 13) maps to skin pixel (2, 1), and (1, 1) maps to
        // (1, 1), not to (0, 0).
        for (const QPoint inside :
            { QPoint(1, 1), QPoint(2, 1), QPoint(3, 2), QPoint(17, 13), QPoint(38, 28) })
            QCOMPARE(image.pixel(inside), pattern.pixel(inside.x() % 3, inside.y() % 2));

        // Clearing the skin brings back the silver fill.
        panel.ClearSkin();
        QCOMPARE(Rendered(panel).pixel(17, 13), qRgb(192, 192, 192));
    }

    void figureImageShowsItsPictureCentredAndSeeThrough()
    {
        QWidget parent;
        // The parent fills itself with blue so that any pixel the figure image leaves undrawn
        // shows blue in the grab.
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Qt::blue);
        parent.setPalette(palette);
        parent.resize(50, 40);
        TFigureImage image(&parent);
        image.setGeometry(parent.rect());

        // ARGB32 keeps the transparent fill. The two yellow pixels mark the silhouette's opposite
        // corners.
        QImage silhouette(11, 6, QImage::Format_ARGB32);
        silhouette.fill(Qt::transparent);
        silhouette.setPixel(0, 0, qRgb(255, 255, 0));
        silhouette.setPixel(10, 5, qRgb(255, 255, 0));
        image.SetPicture(silhouette);
        // Centring in 50 x 40: (50 - 11) / 2 = 19 and (40 - 6) / 2 = 17, with integer division.
        QCOMPARE(image.PictureRect(), QRect(19, 17, 11, 6));

        const QImage shown = Rendered(parent);
        // Silhouette corners (0, 0) and (10, 5) land at (19, 17) and (29, 22) in the parent.
        QCOMPARE(shown.pixel(19, 17), qRgb(255, 255, 0));
        QCOMPARE(shown.pixel(29, 22), qRgb(255, 255, 0));
        // The see-through background of the silhouette is not drawn: the parent shows through.
        QCOMPARE(shown.pixel(24, 20), QColor(Qt::blue).rgb());

        image.ClearPicture();
        QCOMPARE(Rendered(parent).pixel(19, 17), QColor(Qt::blue).rgb());
    }
};

QTEST_MAIN(PatternPanelTest)
#include "PatternPanelTest.moc"
