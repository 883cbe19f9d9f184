// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebLinks.h"

#include "ProductInfo.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

// What the Web menu hands to the desktop: the address as a QUrl, recorded by a stand-in opener.
class WebLinksTest : public QObject {
    Q_OBJECT
private slots:
    // The expected mail subject is built from this display name, so it is set once for all tests.
    void initTestCase()
    {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Classic Quadrelic Duvarar"));
    }
    // The openers capture locals by reference, so one left installed after its test would write
    // into freed memory the next time a link is opened.
    void cleanup() { SetUrlOpener({}); }

    void eachCommandOpensItsAddress_data()
    {
        // The index into the commands table in each test function: 0 Home Page, 1 Other Products,
        // 2 EMail to Author.
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("address");
        QTest::newRow("Home Page") << 0 << QString(HomePageUrl);
        QTest::newRow("Other Products") << 1 << QString(ProductsPageUrl);
        QTest::newRow("EMail to Author")
            << 2
            << QStringLiteral(
                   "mailto:support@loomwick.example?subject=Support: Classic Quadrelic Duvarar");
    }
    void eachCommandOpensItsAddress()
    {
        QFETCH(int, command);
        QFETCH(QString, address);
        QList<QUrl> opened;
        // Records each address and reports success, so no fallback box opens.
        SetUrlOpener([&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        const std::function<void()> commands[] = { [] { OpenHomePage(nullptr); },
            [] { OpenProductsPage(nullptr); }, [] { SendSupportMail(nullptr); } };
        commands[command]();
        // Each command opens exactly one address.
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().isValid());
        // toString() leaves the spaces of the mail subject readable, which is why the expected
        // text carries them plainly.
        QCOMPARE(opened.first().toString(), address);
    }

    // Without a browser or mail program the player is told, and gets the address to copy.
    void addressesThatCannotBeOpenedAreShownToCopy_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("text");
        const QString noBrowser
            = QStringLiteral("No web browser could be started. The address is:\n");
        QTest::newRow("Home Page") << 0 << noBrowser + HomePageUrl;
        QTest::newRow("Other Products") << 1 << noBrowser + ProductsPageUrl;
        QTest::newRow("EMail to Author")
            << 2
            << QStringLiteral("No mail program could be started. Please write to:\n")
                + SupportAddress + QStringLiteral("\nSubject: Support: Classic Quadrelic Duvarar");
    }
    void addressesThatCannotBeOpenedAreShownToCopy()
    {
        QFETCH(int, command);
        QFETCH(QString, text);
        // Every open fails, so each command falls back to the message box.
        SetUrlOpener([](const QUrl&) { return false; });
        QWidget owner;
        owner.show();
        QString shown;
        Qt::TextInteractionFlags flags;
        QWidget* boxOwner = nullptr;
        // A zero timer fires inside the modal box's own event loop, once the box is up. It records
        // the text, flags and parent, then accepts so that the command returns; with no modal box,
        // shown stays empty and the comparison fails.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->text();
            flags = box->textInteractionFlags();
            boxOwner = box->parentWidget();
            box->accept();
        });
        const std::function<void(QWidget*)> commands[]
            = { OpenHomePage, OpenProductsPage, SendSupportMail };
        commands[command](&owner);
        QCOMPARE(shown, text);
        // Selectable text lets the player copy the address.
        QVERIFY(flags.testFlag(Qt::TextSelectableByMouse));
        // The box opens over the widget the command was given.
        QCOMPARE(boxOwner, &owner);
    }

    void supportMailCarriesTheTitleAsItsSubject()
    {
        // SupportMailText joins mailto:, the support address and the subject taken from the
        // display name.
        QCOMPARE(SupportMailText(),
            QStringLiteral("mailto:") + SupportAddress
                + QStringLiteral("?subject=Support: Classic Quadrelic Duvarar"));
        QUrl opened;
        SetUrlOpener([&opened](const QUrl& url) {
            opened = url;
            return true;
        });
        SendSupportMail(nullptr);
        QCOMPARE(opened.scheme(), QStringLiteral("mailto"));
        QCOMPARE(opened.path(), QString(SupportAddress));
        // FullyDecoded returns the subject with real spaces, whatever encoding the URL used.
        QCOMPARE(QUrlQuery(opened).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
            QStringLiteral("Support: Classic Quadrelic Duvarar"));
        // The mail program receives a valid address: the spaces travel as %20 and nothing else
        // of the subject is encoded.
        QCOMPARE(opened.toEncoded(),
            QByteArray("mailto:support@loomwick.example?subject=Support:%20Classic%20Quadrelic%"
                       "20Duvarar"));
    }

    // The subject is read from the display name each time it is built; the name is put back
    // afterwards because the other tests expect the original title.
    void subjectFollowsTheApplicationTitle()
    {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Quadrel Deluxe"));
        QVERIFY(SupportMailText().endsWith(QStringLiteral("?subject=Support: Quadrel Deluxe")));
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Classic Quadrelic Duvarar"));
    }
};

QTEST_MAIN(WebLinksTest)
#include "WebLinksTest.moc"
