// SPDX-License-Identifier: GPL-3.0-or-later
// The two switches reach the sound: Enable Music stops the music and starts it again. The
// music starts once the window has been painted.
#include "MusicPlayer.h"
#include "TMainForm.h"

#include <QAction>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QToolButton>
#include <QtTest>

namespace {

// Returns once the music worker has run every command queued to it so far.
void WaitForMusicWorker(TMainForm& form)
{
    QMetaObject::invokeMethod(
        form.Music->Player(), [] {}, Qt::BlockingQueuedConnection);
}

// Remembers how a menu asks the style to draw each of its items.
class MenuItemRecorder : public QProxyStyle {
public:
    mutable QList<QStyleOptionMenuItem> Items;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element == CE_MenuItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
                Items << *item;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    const QStyleOptionMenuItem* Item(const QString& text) const
    {
        for (const QStyleOptionMenuItem& item : Items)
            if (item.text.section(QLatin1Char('\t'), 0, 0) == text)
                return &item;
        return nullptr;
    }
};

} // namespace

class MainFormMediaTest : public QObject {
    Q_OBJECT
private slots:
    void musicSwitchStopsTheMusicAndStartsARandomTrack()
    {
        TMainForm form;
        QVERIFY(form.Music && form.ActionSetMusic->isChecked());
        QStringList started;
        connect(
            form.Music->Player(), &MusicPlayer::TrackStarted, &form,
            [&started](const QString& fileName) { started << fileName; }, Qt::QueuedConnection);
        // The music waits for the window's first paint, and then the opening track plays.
        QVERIFY(!form.Music->IsRunning());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(started, QStringList { QStringLiteral("bgm0.mid") });
        started.clear();

        form.ActionSetMusic->trigger();
        QVERIFY(!form.ActionSetMusic->isChecked());
        WaitForMusicWorker(form);
        QCoreApplication::processEvents();
        QVERIFY(started.isEmpty());

        form.ActionSetMusic->trigger();
        WaitForMusicWorker(form);
        QTRY_COMPARE(started.size(), 1);
        const QStringList pool { QStringLiteral("bgm0.mid"), QStringLiteral("bgm1.mid"),
            QStringLiteral("bgm2.mid"), QStringLiteral("bgm3.mid") };
        QVERIFY2(pool.contains(started.first()), qPrintable(started.first()));
        // The window closes while the track plays: the worker ends before the rest goes.
    }

    // The Options menu draws a real check mark for each switch, not a frame round its icon.
    void switchesShowACheckMarkInTheMenu_data()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("sound");
        QTest::newRow("both on") << true << true;
        QTest::newRow("music off") << false << true;
        QTest::newRow("sound off") << true << false;
        QTest::newRow("both off") << false << false;
    }
    void switchesShowACheckMarkInTheMenu()
    {
        QFETCH(bool, music);
        QFETCH(bool, sound);
        TMainForm form;
        form.ActionSetMusic->setChecked(music);
        form.ActionSetSound->setChecked(sound);

        MenuItemRecorder recorder;
        form.OptionsMnu->setStyle(&recorder);
        form.OptionsMnu->grab();
        form.OptionsMnu->setStyle(nullptr);

        const struct {
            QString Text;
            bool Checked;
        } switches[] = { { form.ActionSetMusic->text(), music },
            { form.ActionSetSound->text(), sound } };
        for (const auto& expected : switches) {
            const QStyleOptionMenuItem* item = recorder.Item(expected.Text);
            QVERIFY2(item, qPrintable(expected.Text));
            QCOMPARE(item->checkType, QStyleOptionMenuItem::NonExclusive);
            QCOMPARE(item->checked, expected.Checked);
            QVERIFY2(item->icon.isNull(), "an icon would take the check mark's place");
        }
        // Select Skin keeps its picture, and so does the Options button of the tool bar.
        const QStyleOptionMenuItem* selectSkin = recorder.Item(form.ActionSelectSkin->text());
        QVERIFY(selectSkin && !selectSkin->icon.isNull());
        QVERIFY(!form.ToolButtonFor(form.OptionsMnu)->icon().isNull());
        QVERIFY(!form.ActionSetMusic->icon().isNull());
    }
};

QTEST_MAIN(MainFormMediaTest)
#include "MainFormMediaTest.moc"
