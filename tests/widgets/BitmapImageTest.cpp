// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps of every depth the game draws or reads become the same picture in Qt, pixel for
// pixel, with and without a colour that turns transparent.
#include "BitmapImage.h"

#include <QtTest>
#include <vector>

class BitmapImageTest : public QObject {
    Q_OBJECT
private slots:
    void everyPixelKeepsItsColour_data()
    {
        QTest::addColumn<int>("bitsPerPixel");
        QTest::addColumn<bool>("withTransparent");
        QTest::addColumn<int>("width");
        // 13 pixels: rows end inside a byte and carry padding; 8: rows that fill their
        // stride to the last byte, the last pixel of the image at the very end of the buffer.
        for (const int width : { 13, 8 }) {
            for (const int bits : { 1, 2, 4, 8, 16, 24, 32 }) {
                QTest::addRow("%d bits, %d wide", bits, width) << bits << false << width;
                QTest::addRow("%d bits, %d wide, transparent", bits, width)
                    << bits << true << width;
            }
        }
    }

    void everyPixelKeepsItsColour()
    {
        QFETCH(int, bitsPerPixel);
        QFETCH(bool, withTransparent);
        QFETCH(int, width);
        constexpr int Height = 5;
        std::vector<quadrel::Rgb> palette;
        for (int index = 0; index < 256; ++index)
            palette.push_back({ static_cast<std::uint8_t>(index),
                static_cast<std::uint8_t>(255 - index), static_cast<std::uint8_t>(index * 7) });
        quadrel::Bitmap bitmap = quadrel::Bitmap::Create(width, Height, bitsPerPixel, palette);
        QVERIFY(!bitmap.IsEmpty());
        const std::uint32_t values
            = bitsPerPixel >= 32 ? 0xffffffffu : (std::uint32_t { 1 } << bitsPerPixel) - 1;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < width; ++x)
                bitmap.SetPixelIndex(
                    x, y, (static_cast<std::uint32_t>(x * 37 + y * 101) * 2654435761u) & values);
        const quadrel::Rgb transparent = bitmap.Pixel(3, 2);
        const std::optional<quadrel::Rgb> chosen
            = withTransparent ? std::optional(transparent) : std::nullopt;

        const QImage image = ImageFromBitmap(bitmap, chosen);
        QCOMPARE(image.size(), QSize(width, Height));
        int transparentPixels = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < width; ++x) {
                const quadrel::Rgb colour = bitmap.Pixel(x, y);
                const QRgb expected = withTransparent && colour == transparent
                    ? qRgba(0, 0, 0, 0)
                    : qRgb(colour.red, colour.green, colour.blue);
                transparentPixels += qAlpha(expected) == 0;
                QVERIFY2(image.pixel(x, y) == expected,
                    qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
        }
        QCOMPARE(transparentPixels > 0, withTransparent);
    }
};

QTEST_GUILESS_MAIN(BitmapImageTest)
#include "BitmapImageTest.moc"
