// The two switches reach the sound: Enable Music stops the music and starts it again. The
// music starts once the window has been painted.
#include "MusicPlayer.h"
#include "TMainForm.h"

#include <QAction>
#include <QtTest>

namespace {

// Returns once the music worker has run every command queued to it so far.
void WaitForMusicWorker(TMainForm& form)
{
    QMetaObject::invokeMethod(
        form.Music->Player(), [] {}, Qt::BlockingQueuedConnection);
}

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
};

QTEST_MAIN(MainFormMediaTest)
#include "MainFormMediaTest.moc"
