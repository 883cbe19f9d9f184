// SPDX-License-Identifier: GPL-3.0-or-later
#include "HoverLinkLabel.h"
#include "ProductInfo.h"
#include "TAboutBox.h"
#include "WebLinks.h"

#include "VisibleAboutBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// init sets this as the display name, which the title label and window title are expected to show.
const QString ApplicationTitle = QStringLiteral("Classic Quadrelic Duvarar");
// Passed to every box; the pixel positions checked below are expected for this character size.
const QSize DesignCharacter(6, 16);
constexpr int CaptionLeft = 14; // 9 quarters of 6 pixels, rounded up from 13.5

// Aborts the run with qFatal instead of returning null, so callers can dereference the result
// directly.
template <typename Widget = QLabel> Widget* Child(const QWidget& box, const char* name)
{
    auto* child = box.findChild<Widget*>(QLatin1String(name));
    if (!child)
        qFatal("About box has no child %s", name);
    return child;
}

// One past the widget's last pixel column, e.g. x 78 and width 120 give 198.
int RightEdge(const QWidget* widget)
{
    return widget->x() + widget->width();
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    // Reset before each case because the width tests change the display name.
    void init() { QGuiApplication::setApplicationDisplayName(ApplicationTitle); }
    // Drops the test's opener so no lambda capturing a finished case's locals stays installed.
    void cleanup() { SetUrlOpener({}); }

    void layoutFollowsTheCharacterSize()
    {
        TAboutBox box(nullptr, DesignCharacter);
        QCOMPARE(box.height(), 228);
        QCOMPARE(Child<QWidget>(box, "IconPanel")->geometry(), QRect(12, 16, 54, 54));
        QVERIFY(!Child(box, "IconImage")->pixmap().isNull());
        QCOMPARE(Child(box, "TitleLabel")->pos(), QPoint(78, 12));
        for (const char* caption : { "AuthorCaption", "HomeCaption", "EMailCaption" })
            QCOMPARE(Child(box, caption)->x(), CaptionLeft);
        QCOMPARE(Child(box, "AuthorCaption")->y(), 96);
        QCOMPARE(Child(box, "HomeCaption")->y(), 116);
        QCOMPARE(Child(box, "EMailCaption")->y(), 136);
        for (const char* value :
            { "VersionLabel", "DateLabel", "AuthorLabel", "HomeLink", "EMailLink" })
            QCOMPARE(Child(box, value)->x(), 78);

        const QPushButton* ok = Child<QPushButton>(box, "OkButton");
        QCOMPARE(ok->size(), QSize(75, 30));
        QCOMPARE(ok->y(), 182);
        // Centred with integer division: a box 300 wide puts the button at (300 − 75) / 2 = 112.
        QCOMPARE(ok->x(), (box.width() - 75) / 2);
        QVERIFY(ok->isDefault());
        QCOMPARE(box.windowTitle(), QStringLiteral("About ") + ApplicationTitle);
    }

    void widthIsTheWidestLabelPlusTheMargin_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("the game's title") << ApplicationTitle;
        QTest::newRow("a long title") << QStringLiteral(
            "Classic Quadrelic Duvarar, the Grand Edition for Long Winter Evenings");
    }
    // The right margin is expected to equal the captions' left indent: a widest right edge of 286
    // gives a width of 300.
    void widthIsTheWidestLabelPlusTheMargin()
    {
        QFETCH(QString, title);
        QGuiApplication::setApplicationDisplayName(title);
        TAboutBox box(nullptr, DesignCharacter);
        int widest = 0;
        for (const char* label :
            { "TitleLabel", "VersionLabel", "DateLabel", "AuthorLabel", "HomeLink", "EMailLink" })
            widest = std::max(widest, RightEdge(Child(box, label)));
        QCOMPARE(box.width(), widest + CaptionLeft);
        QCOMPARE(Child(box, "TitleLabel")->text(), title);
        // Every label shows its whole text.
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                QVERIFY2(
                    label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        }
    }

    void longTitleWidensTheBox()
    {
        // A temporary box built with the usual title, kept only for its width.
        const int usualWidth = TAboutBox(nullptr, DesignCharacter).width();
        const QString longTitle
            = ApplicationTitle + QStringLiteral(" with a Much Longer Name Than Usual");
        QGuiApplication::setApplicationDisplayName(longTitle);
        TAboutBox box(nullptr, DesignCharacter);
        QVERIFY(box.width() > usualWidth);
        // A long title makes the title label the widest, so it alone sets the width.
        QCOMPARE(box.width(), RightEdge(Child(box, "TitleLabel")) + CaptionLeft);
    }

    void linksChangeColourUnderTheMouseAndOpenTheirAddress_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::newRow("home page") << QStringLiteral("HomeLink") << QString(HomePageUrl);
        QTest::newRow("e-mail") << QStringLiteral("EMailLink")
                                << QStringLiteral("mailto:") + SupportAddress
                + QStringLiteral("?subject=Support: ") + ApplicationTitle;
    }
    void linksChangeColourUnderTheMouseAndOpenTheirAddress()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        QList<QUrl> requests;
        // Records each request instead of opening a browser or mail client; true reports success.
        SetUrlOpener([&requests](const QUrl& url) {
            requests.append(url);
            return true;
        });
        TAboutBox box(nullptr, DesignCharacter);
        box.show();
        // The box must be exposed before hover events and clicks are sent to its link.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* label = box.findChild<HoverLinkLabel*>(link);
        QVERIFY(label);
        const auto colour = [label] { return label->palette().color(QPalette::WindowText); };

        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(label->font().underline());
        QCOMPARE(colour(), QColor(0, 0, 255));
        // Sent straight to the label, so hover is tested without moving the real pointer; the
        // colour turns from blue (0, 0, 255) to purple (128, 0, 128) and back on leave.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(label, &enter);
        QCOMPARE(colour(), QColor(128, 0, 128));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        QCOMPARE(colour(), QColor(0, 0, 255));

        QVERIFY(requests.isEmpty());
        // One click must give exactly one request, with the address from the data row.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().toString(), opened);
    }

    void pressOutsideTheLinkOpensNothing()
    {
        int requests = 0;
        SetUrlOpener([&requests](const QUrl&) {
            ++requests;
            return true;
        });
        TAboutBox box(nullptr, DesignCharacter);
        auto* label = box.findChild<HoverLinkLabel*>(QStringLiteral("HomeLink"));
        // The box is not shown; events go straight to the widget. A press inside with the release
        // outside must not count as a click, nor must a right click.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 5, 2));
        QTest::mouseClick(label, Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(requests, 0);
    }

    void okButtonAndEnterCloseTheBox()
    {
        TAboutBox byButton(nullptr, DesignCharacter);
        // exec runs a modal loop, so the click is queued by a zero timer to run inside it;
        // clicking OK must accept the dialog.
        QTimer::singleShot(0, &byButton, [&byButton] {
            QTest::mouseClick(
                byButton.findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
        });
        QCOMPARE(byButton.exec(), int(QDialog::Accepted));

        TAboutBox byEnter(nullptr, DesignCharacter);
        // Return reaches the default OK button and must also accept the dialog.
        QTimer::singleShot(0, &byEnter, [&byEnter] { QTest::keyClick(&byEnter, Qt::Key_Return); });
        QCOMPARE(byEnter.exec(), int(QDialog::Accepted));
    }

    void aboutTwiceLeavesOneBoxOpen()
    {
        // Each box runs its own modal loop, so the checks are queued to run inside them.
        TAboutBox* first = nullptr;
        QList<TAboutBox*> openWhileSecondShows;
        // If a check fails and a box stays open, the watchdog rejects every visible box after 10 s
        // so the modal loops end; the last check confirms it never fired.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] {
            for (TAboutBox* box : VisibleAboutBoxes())
                box->reject();
        });
        watchdog.start(10000);

        // Delays longer than the pending events each request processes before it opens its box.
        QTimer::singleShot(100, [&] {
            first = VisibleAboutBoxes().value(0);
            QTimer::singleShot(100, [&] {
                // Runs inside the second request's loop; exactly one box is expected visible, and
                // it must not be the first.
                openWhileSecondShows = VisibleAboutBoxes();
                for (TAboutBox* box : openWhileSecondShows)
                    box->accept();
            });
            ShowAboutBox(nullptr);
        });
        // The checks below run only after this returns, once every box opened inside it has been
        // closed.
        ShowAboutBox(nullptr);

        QVERIFY(first);
        QCOMPARE(openWhileSecondShows.size(), 1);
        QVERIFY(openWhileSecondShows.first() != first);
        QVERIFY(VisibleAboutBoxes().isEmpty());
        QVERIFY(watchdog.isActive());
    }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
