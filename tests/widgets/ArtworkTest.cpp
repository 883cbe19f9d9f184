// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <QtTest>
#include <cmath>

namespace {

// Each index from 0 to 25 becomes a zero-padded resource name, so the tool images run from tool-00
// to tool-25.
constexpr int ToolImageCount = 26;
// The drawings' view box side and the size of the plain PNG renderings; the "@2x" renderings are
// twice this.
constexpr int ToolImageSide = 16;
const QColor TileYellow(255, 255, 0);
const QColor SelectedLime(0, 255, 0);

// The skins are looked for in a "skins" folder next to the test executable, so the build must copy
// them there before the skin tests can find anything.
QString SkinsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/skins");
}

// Any pixel with a non-zero alpha counts, so antialiased edges that are only partly covered count
// as drawn.
int OpaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

// Straight-line distance in RGB that ignores alpha; for example, pure yellow (255,255,0) and lime
// (0,255,0) are hypot(255,0,0) = 255 apart.
double Distance(QRgb pixel, const QColor& colour)
{
    return std::hypot(
        qRed(pixel) - colour.red(), qGreen(pixel) - colour.green(), qBlue(pixel) - colour.blue());
}

// Sum of the absolute channel differences; for example, (10,20,30) against (13,18,30) gives 3 + 2
// + 0 = 5.
double ColourStep(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
        + std::abs(qBlue(a) - qBlue(b));
}

// Mean colour step between column `left` and the column after it (wrapping round), and the
// same for rows: a seam shows as a step much larger than those inside the picture.
double ColumnStep(const QImage& image, int left)
{
    // When left is the last column, for example 63 in a 64-wide image, right becomes 0, so the
    // picture's two edges are compared as they meet when tiled.
    const int right = (left + 1) % image.width();
    double total = 0;
    for (int y = 0; y < image.height(); ++y)
        total += ColourStep(image.pixel(left, y), image.pixel(right, y));
    return total / image.height();
}

// Same as ColumnStep but across rows; for top = height - 1, the bottom row is compared with row 0.
double RowStep(const QImage& image, int top)
{
    const int bottom = (top + 1) % image.height();
    double total = 0;
    for (int x = 0; x < image.width(); ++x)
        total += ColourStep(image.pixel(x, top), image.pixel(x, bottom));
    return total / image.width();
}

} // namespace

// The tool images, the program icon and the skins that ship with the game.
class ArtworkTest : public QObject {
    Q_OBJECT
private slots:
    void toolImagesAreSixteenPixelDrawings_data()
    {
        QTest::addColumn<QString>("path");
        for (int index = 0; index < ToolImageCount; ++index) {
            const QString path
                = QStringLiteral(":/icons/tool-%1.svg").arg(index, 2, 10, QLatin1Char('0'));
            QTest::newRow(qPrintable(path)) << path;
        }
    }
    void toolImagesAreSixteenPixelDrawings()
    {
        QFETCH(QString, path);
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), "missing from the resources or not a drawing Qt can read");
        // The view box must be exactly 0,0,16,16, so one drawing unit falls on one pixel of the
        // 16-pixel image.
        QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, ToolImageSide, ToolImageSide));
        const QPixmap pixmap = QIcon(path).pixmap(ToolImageSide, ToolImageSide);
        QCOMPARE(pixmap.size(), QSize(ToolImageSide, ToolImageSide));
        const int opaque = OpaquePixels(pixmap.toImage());
        // With integer division, 16 * 16 / 5 is 51, so more than 51 of the 256 pixels must be
        // drawn. The next check fails a drawing that covers every pixel and leaves no transparent
        // background.
        QVERIFY2(
            opaque > ToolImageSide * ToolImageSide / 5, "too little drawn to read at 16 pixels");
        QVERIFY(opaque < ToolImageSide * ToolImageSide);
    }

    // The window shows PNGs that the build renders from the drawings, so no drawing is
    // parsed while the window opens; they must be the drawings, pixel for pixel.
    void renderedImagesAreTheDrawings_data()
    {
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QString>("rendering");
        QTest::addColumn<int>("side");
        for (int index = 0; index < ToolImageCount; ++index) {
            const QString name
                = QStringLiteral(":/icons/tool-%1").arg(index, 2, 10, QLatin1Char('0'));
            QTest::newRow(qPrintable(name))
                << name + QStringLiteral(".svg") << name + QStringLiteral(".png") << ToolImageSide;
            QTest::newRow(qPrintable(name + QStringLiteral("@2x")))
                << name + QStringLiteral(".svg") << name + QStringLiteral("@2x.png")
                << 2 * ToolImageSide;
        }
        // The program icon is checked against its PNGs at the four shipped sizes, all made from
        // the same drawing.
        for (int side : { 16, 32, 48, 64 })
            QTest::newRow(qPrintable(QStringLiteral("program icon %1").arg(side)))
                << QStringLiteral(":/icons/quadrel.svg")
                << QStringLiteral(":/icons/quadrel-%1.png").arg(side) << side;
    }
    void renderedImagesAreTheDrawings()
    {
        QFETCH(QString, drawing);
        QFETCH(QString, rendering);
        QFETCH(int, side);
        const QImage rendered(rendering);
        QVERIFY2(!rendered.isNull(), "missing from the resources");
        QSvgRenderer renderer(drawing);
        QVERIFY(renderer.isValid());
        // Starting fully transparent keeps untouched pixels at alpha 0, as in the shipped PNGs;
        // otherwise the background would be uninitialised memory.
        QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        renderer.render(&painter);
        painter.end();
        // Qt takes an "@2x" image for a double-density one.
        drawn.setDevicePixelRatio(rendering.endsWith(QStringLiteral("@2x.png")) ? 2 : 1);
        // Both images are converted to the same non-premultiplied format, so the comparison looks
        // at the same pixel layout whatever format the PNG loaded in.
        QCOMPARE(rendered.convertToFormat(QImage::Format_ARGB32),
            drawn.convertToFormat(QImage::Format_ARGB32));
    }

    void programIconDrawsAtEverySize_data()
    {
        QTest::addColumn<int>("side");
        // Sizes such as 24, 128 and 256 have no shipped PNG; they check that the drawing itself
        // still fills the icon at every scale.
        for (int side : { 16, 24, 32, 48, 64, 128, 256 })
            QTest::newRow(qPrintable(QString::number(side))) << side;
    }
    void programIconDrawsAtEverySize()
    {
        QFETCH(int, side);
        QSvgRenderer renderer(QStringLiteral(":/icons/quadrel.svg"));
        QVERIFY(renderer.isValid());
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        // The square of tiles fills most of the icon.
        QVERIFY(OpaquePixels(image) > side * side * 3 / 4);
    }

    void skinsShipBesideTheProgram()
    {
        const QStringList skins
            = QDir(SkinsFolder()).entryList({ QStringLiteral("*.bmp") }, QDir::Files);
        // The message is the folder that was searched, so a failure shows where the skins were
        // expected.
        QVERIFY2(skins.size() >= 3, qPrintable(SkinsFolder()));
    }

    void skinsAreQuietSeamlessBitmaps_data()
    {
        QTest::addColumn<QString>("path");
        // One row is made for each .bmp file found; an empty folder gives no rows, so
        // skinsShipBesideTheProgram is the check that catches it.
        for (const QFileInfo& skin :
            QDir(SkinsFolder()).entryInfoList({ QStringLiteral("*.bmp") }, QDir::Files))
            QTest::newRow(qPrintable(skin.fileName())) << skin.filePath();
    }
    void skinsAreQuietSeamlessBitmaps()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The 14-byte file header plus the start of the info header; the bits-per-pixel field sits
        // at byte 28 (14 + 4 + 4 + 4 + 2). It must read 24: true colour with no palette.
        const QByteArray header = file.read(30);
        QVERIFY(header.startsWith("BM"));
        constexpr int BitCountOffset = 28;
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + BitCountOffset), quint16(24));

        const QImage image(path);
        QVERIFY(!image.isNull());
        // Each side must be from 64 to 256 pixels.
        QVERIFY(image.width() >= 64 && image.width() <= 256);
        QVERIFY(image.height() >= 64 && image.height() <= 256);

        double insideColumns = 0;
        // Only neighbouring pairs inside the picture count here, so the wrapping pair is left out
        // and the sum covers width - 1 steps.
        for (int x = 0; x + 1 < image.width(); ++x)
            insideColumns += ColumnStep(image, x);
        insideColumns /= image.width() - 1;
        double insideRows = 0;
        for (int y = 0; y + 1 < image.height(); ++y)
            insideRows += RowStep(image, y);
        insideRows /= image.height() - 1;
        // The wrapping step may be at most twice the inside mean plus one. For example, an inside
        // mean of 6 allows up to 13, and the Flat term lets a uniform image (inside mean 0) pass
        // with a step of 1.
        constexpr double SeamAllowance = 2.0;
        constexpr double Flat = 1.0;
        QVERIFY2(ColumnStep(image, image.width() - 1) <= SeamAllowance * insideColumns + Flat,
            "seam at the sides");
        QVERIFY2(RowStep(image, image.height() - 1) <= SeamAllowance * insideRows + Flat,
            "seam at top and bottom");

        // Muted: far from the tiles' yellow and the selected tile's lime everywhere, and no
        // pattern so loud that it fights with the black outlines.
        constexpr double FarFromTileColours = 120.0;
        // Upper limit on the standard deviation of the Qt grey level across all pixels.
        constexpr double QuietSpread = 20.0;
        double sum = 0;
        double sumOfSquares = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // QVERIFY ends the test row at the first pixel too close to either tile colour.
                QVERIFY(Distance(pixel, TileYellow) > FarFromTileColours);
                QVERIFY(Distance(pixel, SelectedLime) > FarFromTileColours);
                const double grey = qGray(pixel);
                sum += grey;
                sumOfSquares += grey * grey;
            }
        }
        const double count = double(image.width()) * image.height();
        // The variance comes from the mean of squares minus the squared mean. For example, half
        // the pixels at 100 and half at 140 give 14800 - 120² = 400, a spread of 20, which fails.
        const double spread = std::sqrt(sumOfSquares / count - (sum / count) * (sum / count));
        QVERIFY2(
            spread < QuietSpread, qPrintable(QStringLiteral("brightness spread %1").arg(spread)));
    }
};

// QTEST_MAIN makes a GUI application, which the QIcon and QPixmap calls need.
QTEST_MAIN(ArtworkTest)
#include "ArtworkTest.moc"
