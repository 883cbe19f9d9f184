// SPDX-License-Identifier: GPL-3.0-or-later
// The music worker driving SDL_mixer and FluidSynth for real, on SDL's dummy audio driver,
// which plays in real time without a sound card. The test tracks hold one note of 50 ms;
// FluidSynth reports the end of a track about 3 s after its last note, so a natural end
// takes some 3.5 s to come.
#include "MusicRendering.h"
#include "MusicTestSupport.h"
#include "MusicThread.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <SDL_mixer.h>
#include <atomic>
#include <sys/stat.h>

namespace {

const QString TestData = QStringLiteral(QUADREL_MEDIA_TEST_DATA "/");
constexpr int NaturalEndTimeout = 15000;
constexpr int SettleMilliseconds = 100;

// Collects the tracks the worker starts, delivered on the test's thread.
class TrackLog : public QObject {
public:
    explicit TrackLog(MusicThread& music)
    {
        connect(music.Player(), &MusicPlayer::TrackStarted, this,
            [this](const QString& fileName) { Started << fileName; });
    }
    QStringList Started;
};

bool MusicIsPlaying()
{
    return Mix_PlayingMusic() != 0;
}

bool DeviceIsOpen()
{
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

QByteArray FileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class MusicPlaybackTest : public QObject {
    Q_OBJECT
private slots:
    void opensThenFollowsANaturalEndAndShutsDownWhilePlaying()
    {
        ScriptedRandom random({ 3 });
        MusicThread music(TestData, nullptr, random.Index());
        TrackLog log(music);
        music.StartMusic();
        QTRY_COMPARE(log.Started, QStringList { QStringLiteral("bgm0.mid") });

        QTRY_COMPARE_WITH_TIMEOUT(log.Started,
            (QStringList { QStringLiteral("bgm0.mid"), QStringLiteral("bgm3.mid") }),
            NaturalEndTimeout);
        QVERIFY(MusicIsPlaying());
        QVERIFY(music.Stop());
        QCOMPARE(music.Player(), nullptr);
    }

    void aHaltIsNotTakenForAnEnd()
    {
        ScriptedRandom random({ 2, 1 });
        MusicThread music(TestData, nullptr, random.Index());
        TrackLog log(music);
        const auto settle = [&music] {
            // Whatever a halt reported has reached the worker after the second wait, and
            // anything it started has reached the log after the pause.
            WaitForWorker(music);
            WaitForWorker(music);
            QTest::qWait(SettleMilliseconds);
        };
        music.StartMusic();
        QTRY_COMPARE(log.Started, QStringList { QStringLiteral("bgm0.mid") });

        music.SetMusicEnabled(false);
        music.PostPlayMusic(MusicPlayer::RandomTrack);
        settle();
        QVERIFY(!MusicIsPlaying());
        QVERIFY(!DeviceIsOpen()); // nothing of the sound system runs while music is off
        QCOMPARE(log.Started, QStringList { QStringLiteral("bgm0.mid") });

        music.SetMusicEnabled(true);
        music.PostPlayMusic(MusicPlayer::RandomTrack);
        settle();
        QCOMPARE(
            log.Started, (QStringList { QStringLiteral("bgm0.mid"), QStringLiteral("bgm2.mid") }));

        // Off and on again faster than the worker looks: the playing track is halted with
        // music still enabled, and exactly one track replaces it.
        music.PostPlayMusic(MusicPlayer::RandomTrack);
        settle();
        QCOMPARE(log.Started,
            (QStringList { QStringLiteral("bgm0.mid"), QStringLiteral("bgm2.mid"),
                QStringLiteral("bgm1.mid") }));
        QCOMPARE(random.DrawCount->load(), 2);
        QVERIFY(music.Stop());
    }

    void aRenderingOfTheTrackPlaysInItsPlace_data()
    {
        QTest::addColumn<bool>("rendered");
        QTest::addColumn<bool>("replacedSince");
        QTest::addColumn<int>("playedAs");
        QTest::newRow("rendered") << true << false << int(MUS_OGG);
        QTest::newRow("not rendered: synthesised") << false << false << int(MUS_MID);
        QTest::newRow("replaced since rendered: synthesised") << true << true << int(MUS_MID);
    }

    void aRenderingOfTheTrackPlaysInItsPlace()
    {
        QFETCH(bool, rendered);
        QFETCH(bool, replacedSince);
        QFETCH(int, playedAs);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString programFolder = folder.path() + QLatin1Char('/');
        const QString opening = QStringLiteral("bgm0.mid");
        QVERIFY(QFile::copy(TestData + opening, programFolder + opening));
        // Any recording does: a short tone stands for the rendering.
        const QString renderedFrom = replacedSince ? QStringLiteral("bgm1.mid") : opening;
        if (rendered)
            QVERIFY(QFile::copy(TestData + QStringLiteral("tone.ogg"),
                programFolder
                    + MusicRendering::FileNameFor(opening, FileContent(TestData + renderedFrom))));
        MusicThread music(programFolder);
        // Asked on the worker's thread the moment the track has started: the tone is short.
        std::atomic<int> startedAs { MUS_NONE };
        connect(
            music.Player(), &MusicPlayer::TrackStarted, this,
            [&startedAs] { startedAs = Mix_GetMusicType(nullptr); }, Qt::DirectConnection);
        music.StartMusic();
        QTRY_COMPARE(startedAs.load(), playedAs);
        QVERIFY(music.Stop());
    }

    void aMissingTrackSilencesTheMusicUntilSwitched()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString programFolder = folder.path() + QLatin1Char('/');
        for (const QString& name :
            { QStringLiteral("bgm1.mid"), QStringLiteral("bgm2.mid"), QStringLiteral("bgm3.mid") })
            QVERIFY(QFile::copy(TestData + name, programFolder + name));
        ScriptedRandom random({ 1 });
        MusicThread music(programFolder, nullptr, random.Index());
        TrackLog log(music);
        music.StartMusic();
        WaitForWorker(music);
        QTest::qWait(SettleMilliseconds);
        QVERIFY(log.Started.isEmpty());
        QVERIFY(!MusicIsPlaying());

        music.SetMusicEnabled(false);
        music.PostPlayMusic(MusicPlayer::RandomTrack);
        WaitForWorker(music);
        music.SetMusicEnabled(true);
        music.PostPlayMusic(MusicPlayer::RandomTrack);
        QTRY_COMPARE(log.Started, QStringList { QStringLiteral("bgm1.mid") });
        QVERIFY(music.Stop());
    }

    // A named pipe or a device in a track's place is not read: the worker goes on and stops
    // when told, and the next track plays.
    void aTrackThatIsNoRegularFileIsSkipped()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString programFolder = folder.path() + QLatin1Char('/');
        QVERIFY(::mkfifo(
                    QFile::encodeName(programFolder + QStringLiteral("bgm0.mid")).constData(), 0666)
            == 0);
        QVERIFY(
            QFile::link(QStringLiteral("/dev/zero"), programFolder + QStringLiteral("bgm1.mid")));
        QVERIFY(QFile::copy(
            TestData + QStringLiteral("bgm2.mid"), programFolder + QStringLiteral("bgm2.mid")));
        ScriptedRandom random({ 1, 2 }); // after the opening track bgm0.mid
        MusicThread music(programFolder, nullptr, random.Index());
        TrackLog log(music);
        music.StartMusic();
        QTest::qWait(SettleMilliseconds);
        music.PostPlayMusic(MusicPlayer::RandomTrack);
        QTest::qWait(SettleMilliseconds);
        music.PostPlayMusic(MusicPlayer::RandomTrack);
        QTRY_COMPARE(log.Started, QStringList { QStringLiteral("bgm2.mid") });
        QVERIFY(music.Stop());
    }
};

QTEST_GUILESS_MAIN(MusicPlaybackTest)
#include "MusicPlaybackTest.moc"
