// SPDX-License-Identifier: GPL-3.0-or-later
// The music worker's rules, against an output that records what it is asked.
#include "FakeMusicOutput.h"
#include "MusicTestSupport.h"
#include "MusicThread.h"

#include <QSemaphore>
#include <QtTest>

namespace {

// Handed to every MusicThread here. tracksAreReadFromTheProgramFolder expects each path asked of
// the output to be this string followed by the track's file name, with the trailing slash as the
// separator.
const QString ProgramFolder = QStringLiteral("/game/");

// Members are built in declaration order, so Record and Random already exist when Thread's
// constructor receives a FakeMusicOutput sharing Record and the draw function from Random.
// Destruction runs in reverse, so Thread goes first while Record is still held here.
struct Music {
    // Shared with the fake output, so the test can set Available, Unplayable and HoldPlay on it
    // and read back the calls, paths and tracks the worker asked for.
    std::shared_ptr<MusicOutputRecord> Record = std::make_shared<MusicOutputRecord>();
    ScriptedRandom Random;
    MusicThread Thread;

    // shutdownWait only matters to the stuck-driver case, which shortens it so Stop gives up
    // within the test's time.
    explicit Music(QList<std::size_t> draws,
        std::chrono::milliseconds shutdownWait = MusicThread::DefaultShutdownWait)
        : Random(std::move(draws))
        , Thread(ProgramFolder, std::make_unique<FakeMusicOutput>(Record), Random.Index(),
              shutdownWait)
    {
    }

    // The user toggles Enable Music: the check mark changes, then a random track is asked for.
    void Switch(bool enabled)
    {
        // The flag is set before the request is posted, so the worker already sees the new state
        // when it handles the request: off is expected to end in a halt, on in a freshly drawn
        // track.
        Thread.SetMusicEnabled(enabled);
        Thread.PostPlayMusic(MusicPlayer::RandomTrack);
    }

    // A command replaces the track while news of its end is already on the way.
    void EndOvertakenByCommand()
    {
        // Held by the worker inside a queued call, so the play request and the end notice both
        // wait behind it and reach the worker in that order.
        QSemaphore worker;
        MusicPlayer* player = Thread.Player();
        // Queued before the command, this call blocks the worker's event loop until release(), so
        // EndTrack below fires while the command is still pending.
        QMetaObject::invokeMethod(
            player, [&worker] { worker.acquire(); }, Qt::QueuedConnection);
        Thread.PostPlayMusic(MusicPlayer::RandomTrack);
        Record->EndTrack();
        // Releasing lets the worker run the command, then whatever the end produced; the row
        // expects that stale end to start nothing and take no draw.
        worker.release();
        WaitForWorker(Thread);
    }
};

// Data rows hold int indexes, while ScriptedRandom takes size_t draws.
QList<std::size_t> ToDraws(const QList<int>& indexes)
{
    QList<std::size_t> draws;
    for (int index : indexes)
        draws << static_cast<std::size_t>(index);
    return draws;
}

} // namespace

class MusicPlayerTest : public QObject {
    Q_OBJECT
private slots:
    // After the start, each step runs in order: end finishes the current track in the fake, off
    // and on flip the switch and ask for a random track, and overtaken is EndOvertakenByCommand.
    // played lists the tracks the fake was asked to play, drawCount the random draws taken,
    // lastCall the last recorded call.
    void followsTheSwitchAndTheEndsOfTracks_data()
    {
        QTest::addColumn<bool>("enabledAtStart");
        QTest::addColumn<bool>("outputAvailable");
        QTest::addColumn<QStringList>("unplayable");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<int>("drawCount");
        QTest::addColumn<QString>("lastCall");

        const QStringList none;
        const QString bgm0 = QStringLiteral("bgm0.mid"), bgm1 = QStringLiteral("bgm1.mid"),
                      bgm2 = QStringLiteral("bgm2.mid"), bgm3 = QStringLiteral("bgm3.mid");
        const QString end = QStringLiteral("end"), off = QStringLiteral("off"),
                      on = QStringLiteral("on"), overtaken = QStringLiteral("overtaken");

        // Draws 2 then 0: the opening bgm0 needs no draw, the first end draws 2 giving bgm2, and
        // the second draws 0 giving bgm0 again, so two draws.
        QTest::newRow("the opening track first, a random one after every natural end")
            << true << true << none << QList<int> { 2, 0 } << QStringList { end, end }
            << QStringList { bgm0, bgm2, bgm0 } << 2 << QStringLiteral("play bgm0.mid");
        QTest::newRow("disabled at start: silent, and switching on draws a track")
            << false << true << none << QList<int> { 3 } << QStringList { on }
            << QStringList { bgm3 } << 1 << QStringLiteral("play bgm3.mid");
        // A draw of 1 is scripted, but the end reported after the halt must not use it, so the
        // count stays 0.
        QTest::newRow("switching off stops at once; the halted track's end starts nothing")
            << true << true << none << QList<int> { 1 } << QStringList { off, end }
            << QStringList { bgm0 } << 0 << QStringLiteral("halt");
        QTest::newRow("switching off and on again draws a track")
            << true << true << none << QList<int> { 1 } << QStringList { off, on }
            << QStringList { bgm0, bgm1 } << 1 << QStringLiteral("play bgm1.mid");
        // bgm0 fails, so nothing plays; the end and the off take no draw, and only on draws 1,
        // giving bgm1.
        QTest::newRow("an unplayable opening track leaves silence until switched")
            << true << true << QStringList { bgm0 } << QList<int> { 1 }
            << QStringList { end, off, on } << QStringList { bgm1 } << 1
            << QStringLiteral("play bgm1.mid");
        // The first end draws 2 and bgm2 fails; the second end neither draws nor plays, and only
        // on takes draw 3, giving bgm3, two draws in all.
        QTest::newRow("a draw of an unplayable track ends the music until switched")
            << true << true << QStringList { bgm2 } << QList<int> { 2, 3 }
            << QStringList { end, end, off, on } << QStringList { bgm0, bgm3 } << 2
            << QStringLiteral("play bgm3.mid");
        // Without an output, switching on still takes one draw, yet no play call is made and the
        // last call is a halt.
        QTest::newRow("no music output: nothing is tried")
            << true << false << none << QList<int> { 0 } << QStringList { end, off, on } << none
            << 1 << QStringLiteral("halt");
        // The command draws 3 and plays bgm3; the overtaken end must not take the scripted 1, so
        // one draw in all.
        QTest::newRow("an end overtaken by a command starts nothing more")
            << true << true << none << QList<int> { 3, 1 } << QStringList { overtaken }
            << QStringList { bgm0, bgm3 } << 1 << QStringLiteral("play bgm3.mid");
    }

    void followsTheSwitchAndTheEndsOfTracks()
    {
        QFETCH(bool, enabledAtStart);
        QFETCH(bool, outputAvailable);
        QFETCH(QStringList, unplayable);
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, played);
        QFETCH(int, drawCount);
        QFETCH(QString, lastCall);

        Music music(ToDraws(draws));
        music.Record->Available = outputAvailable;
        music.Record->Unplayable = QSet<QString>(unplayable.begin(), unplayable.end());
        // Set before StartMusic so the opening request already sees the switch.
        music.Thread.SetMusicEnabled(enabledAtStart);
        music.Thread.StartMusic();
        // The opening request is handled before the first step, so steps never race it.
        WaitForWorker(music.Thread);
        for (const QString& step : steps) {
            if (step == QStringLiteral("end"))
                music.Record->EndTrack();
            else if (step == QStringLiteral("overtaken"))
                music.EndOvertakenByCommand();
            else
                music.Switch(step == QStringLiteral("on"));
            // Each step is fully handled before the next is sent, so the worker sees them in the
            // row's order.
            WaitForWorker(music.Thread);
        }

        QCOMPARE(music.Record->PlayedSoFar(), played);
        QCOMPARE(music.Random.DrawCount->load(), drawCount);
        QCOMPARE(music.Record->CallsSoFar().constLast(), lastCall);
        // With no output, no recorded call may mention play at all, not merely none in the played
        // list.
        if (!outputAvailable)
            QVERIFY(music.Record->CallsSoFar().filter(QStringLiteral("play")).isEmpty());
    }

    void tracksAreReadFromTheProgramFolder()
    {
        // A single draw is scripted though the opening track is expected to need none.
        Music music({ 0 });
        music.Thread.StartMusic();
        WaitForWorker(music.Thread);
        QCOMPARE(
            music.Record->PathsSoFar(), QStringList { ProgramFolder + QStringLiteral("bgm0.mid") });
    }

    void stopClosesTheOutputAndEndsTheThread_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("waitForOpening");
        QTest::newRow("while a track plays") << true << true;
        // Stop may arrive before the worker has handled the opening request.
        QTest::newRow("before the thread has run a single command") << true << false;
        QTest::newRow("never started") << false << false;
    }

    void stopClosesTheOutputAndEndsTheThread()
    {
        QFETCH(bool, started);
        QFETCH(bool, waitForOpening);
        Music music({ 0 });
        if (started)
            music.Thread.StartMusic();
        if (waitForOpening)
            WaitForWorker(music.Thread);

        // Stop must also succeed for a thread never started, and must close the output in every
        // row.
        QVERIFY(music.Thread.Stop());
        QCOMPARE(music.Thread.Player(), nullptr);
        QVERIFY(music.Record->Closed);
        // Posted after the thread has ended; the second Stop must still report success.
        music.Thread.PostPlayMusic(MusicPlayer::OpeningTrack); // after the end: ignored
        QVERIFY(music.Thread.Stop());
    }

    void aStuckSoundDriverDoesNotHoldUpTheShutDown()
    {
        constexpr std::chrono::milliseconds shortWait { 200 };
        Music music({ 0 }, shortWait);
        // The fake's play call blocks until ReleasePlay, so the worker is stuck in it when Stop's
        // 200 ms wait runs out.
        music.Record->HoldPlay = true;
        music.Thread.StartMusic();

        // Stop reports false for the abandoned worker but still drops the player.
        QVERIFY(!music.Thread.Stop());
        QCOMPARE(music.Thread.Player(), nullptr);
        // Unblocking the fake lets the abandoned worker finish and close the output; the next line
        // polls Closed until it does.
        music.Record->ReleasePlay();
        // The worker left behind still ends of its own accord.
        QTRY_VERIFY(music.Record->Closed.load());
    }
};

QTEST_GUILESS_MAIN(MusicPlayerTest)
#include "MusicPlayerTest.moc"
