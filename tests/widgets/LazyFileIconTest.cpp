// SPDX-License-Identifier: GPL-3.0-or-later
// An icon read on first use draws exactly as one read at once, at every size and state the
// tool bar and the menus ask for, on ordinary and on double-density screens.
#include "LazyFileIcon.h"

#include <QPainter>
#include <QtTest>

namespace {

// The tool image comes from the compiled-in resources.
const QString ToolImage = QStringLiteral(":/icons/tool-00.png");

QImage Painted(const QIcon& icon, QSize canvas, qreal ratio, QIcon::Mode mode)
{
    // The canvas holds canvas × ratio device pixels, with the ratio set so painting uses logical
    // coordinates. The transparent fill leaves only the icon's own pixels.
    QImage image(canvas * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(0, 0), canvas), Qt::AlignCenter, mode);
    return image;
}

} // namespace

class LazyFileIconTest : public QObject {
    Q_OBJECT
private slots:
    void drawsAsTheFileReadAtOnce_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("mode");
        // Four sizes, two ratios and three modes make 24 rows.
        for (const int side : { 16, 22, 32, 48 })
            for (const qreal ratio : { 1.0, 2.0 })
                for (const QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active })
                    QTest::addRow("%d px at %.0fx, mode %d", side, ratio, int(mode))
                        << QSize(side, side) << ratio << int(mode);
    }

    void drawsAsTheFileReadAtOnce()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(int, mode);
        // The mode travels through the data table as an `int` and is cast back here.
        const auto iconMode = static_cast<QIcon::Mode>(mode);
        QVERIFY(QFile::exists(ToolImage));
        const QIcon atOnce(ToolImage);
        const QIcon lazy = LazyFileIcon(ToolImage);
        QVERIFY(!lazy.isNull());
        // Sizes, actual sizes, pixmaps with their pixel ratio, and finally painted results must
        // all match the icon that was read at once.
        QCOMPARE(lazy.availableSizes(), atOnce.availableSizes());
        QCOMPARE(lazy.actualSize(size, iconMode), atOnce.actualSize(size, iconMode));
        const QPixmap expected = atOnce.pixmap(size, ratio, iconMode);
        const QPixmap seen = lazy.pixmap(size, ratio, iconMode);
        QCOMPARE(seen.size(), expected.size());
        QCOMPARE(seen.devicePixelRatio(), expected.devicePixelRatio());
        QCOMPARE(seen.toImage(), expected.toImage());
        QCOMPARE(Painted(lazy, size, ratio, iconMode), Painted(atOnce, size, ratio, iconMode));
    }
};

QTEST_MAIN(LazyFileIconTest)
#include "LazyFileIconTest.moc"
