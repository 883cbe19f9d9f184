// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects through SDL_mixer on SDL's dummy audio driver, which plays in real time
// without a sound card. The test recordings are plain tones of different lengths
// (get 0.1 s, put 0.2 s, rot 0.3 s, won 0.4 s), so the chunk on the effect channel tells
// which file is sounding.
#include "SoundEffects.h"

#include "AudioDevice.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString TestData = QStringLiteral(QUADREL_MEDIA_TEST_DATA "/");

// The length in bytes of the named test recording as the device holds it; 0 when none.
int ChunkLength(const QString& fileName)
{
    Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(TestData + fileName).constData());
    if (!chunk)
        return 0;
    const int length = static_cast<int>(chunk->alen);
    Mix_FreeChunk(chunk);
    return length;
}

bool DeviceIsOpen()
{
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

// The length of what sounds on the effect channel; 0 when it is silent.
int SoundingLength()
{
    if (!Mix_Playing(SoundEffects::EffectChannel))
        return 0;
    return static_cast<int>(Mix_GetChunk(SoundEffects::EffectChannel)->alen);
}

} // namespace

class SoundEffectsTest : public QObject {
    Q_OBJECT
private slots:
    void eachEffectPlaysItsFile_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("0: the win pool") << 0 << QStringLiteral("won.wav");
        QTest::newRow("1: pick-up") << 1 << QStringLiteral("get.wav");
        QTest::newRow("2: put-down") << 2 << QStringLiteral("put.wav");
        QTest::newRow("3: turn") << 3 << QStringLiteral("rot.wav");
        QTest::newRow("4: win") << 4 << QStringLiteral("won.wav");
        QTest::newRow("an unknown number plays nothing") << 5 << QString();
        QTest::newRow("a negative number plays nothing") << -1 << QString();
    }

    void eachEffectPlaysItsFile()
    {
        QFETCH(int, effect);
        QFETCH(QString, fileName);
        SoundEffects effects(TestData, [] { return true; });
        effects.PlaySoundEffect(effect);
        QCOMPARE(SoundingLength(), fileName.isEmpty() ? 0 : ChunkLength(fileName));
    }

    void theSwitchIsReadAtEveryEffect()
    {
        bool soundEnabled = false;
        SoundEffects effects(TestData, [&soundEnabled] { return soundEnabled; });
        effects.PlaySoundEffect(SoundEffects::GetEffect);
        QCOMPARE(SoundingLength(), 0);

        soundEnabled = true;
        effects.PlaySoundEffect(SoundEffects::GetEffect);
        QCOMPARE(SoundingLength(), ChunkLength(QStringLiteral("get.wav")));

        soundEnabled = false;
        effects.StopSoundEffect();
        effects.PlaySoundEffect(SoundEffects::PutEffect);
        QCOMPARE(SoundingLength(), 0);
    }

    void aNewEffectCutsOffTheOldOne()
    {
        SoundEffects effects(TestData, [] { return true; });
        effects.PlaySoundEffect(SoundEffects::PutEffect);
        effects.PlaySoundEffect(SoundEffects::WinEffect);
        QCOMPARE(SoundingLength(), ChunkLength(QStringLiteral("won.wav")));
        QCOMPARE(Mix_Playing(-1), 1); // one channel sounds, not two

        SoundEffects startedAgain(TestData, [] { return true; });
        QCOMPARE(SoundingLength(), 0); // a new start silences what still sounds
    }

    void aMissingFileIsSilentAndTriedAgain()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString programFolder = folder.path() + QLatin1Char('/');
        SoundEffects effects(programFolder, [] { return true; });
        effects.PlaySoundEffect(SoundEffects::RotateEffect);
        QCOMPARE(SoundingLength(), 0);

        QVERIFY(QFile::copy(
            TestData + QStringLiteral("rot.wav"), programFolder + QStringLiteral("rot.wav")));
        effects.PlaySoundEffect(SoundEffects::RotateEffect);
        QCOMPARE(SoundingLength(), ChunkLength(QStringLiteral("rot.wav")));
    }

    void aBrokenFileIsSilent()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile broken(folder.filePath(QStringLiteral("put.wav")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("RIFF\x10\0\0\0WAVEjunk", 16);
        broken.close();
        SoundEffects effects(folder.path() + QLatin1Char('/'), [] { return true; });
        effects.PlaySoundEffect(SoundEffects::PutEffect);
        QCOMPARE(SoundingLength(), 0);
    }

    // Only regular files are read: a named pipe would hold the game in open() and a device
    // would fill its memory. Such effects stay silent, at once.
    void anEffectThatIsNoRegularFileIsSilent()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString programFolder = folder.path() + QLatin1Char('/');
        QVERIFY(
            ::mkfifo(QFile::encodeName(programFolder + QStringLiteral("get.wav")).constData(), 0666)
            == 0);
        QVERIFY(
            QFile::link(QStringLiteral("/dev/zero"), programFolder + QStringLiteral("put.wav")));
        SoundEffects effects(programFolder, [] { return true; });
        constexpr unsigned HangSeconds = 20; // a hang ends the test instead of waiting for ever
        ::alarm(HangSeconds);
        effects.PlaySoundEffect(SoundEffects::GetEffect);
        effects.PlaySoundEffect(SoundEffects::PutEffect);
        ::alarm(0);
        QCOMPARE(SoundingLength(), 0);
    }

    void withoutASoundDeviceEffectsAreSilent()
    {
        Device.Close();
        const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        {
            SoundEffects effects(TestData, [] { return true; });
            effects.PlaySoundEffect(SoundEffects::GetEffect);
            effects.PlaySoundEffect(SoundEffects::WinEffect);
            effects.StopSoundEffect();
        }
        qputenv("SDL_AUDIODRIVER", driver);
        AudioDevice device;
        QVERIFY(device.Open()); // the driver of the other cases still works afterwards
    }

    void theDeviceIsOpenOnlyFromTheFirstEffectToTheSilenceAfterIt_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("soundingMilliseconds");
        QTest::addColumn<int>("silenceMilliseconds");
        QTest::newRow("a short effect, then the wait")
            << QStringLiteral("get.wav") << int(SoundEffects::GetEffect) << 100 << 300;
        QTest::newRow("an effect longer than the wait")
            << QStringLiteral("won.wav") << int(SoundEffects::WonEffect) << 400 << 150;
    }

    void theDeviceIsOpenOnlyFromTheFirstEffectToTheSilenceAfterIt()
    {
        QFETCH(QString, fileName);
        QFETCH(int, effect);
        QFETCH(int, soundingMilliseconds);
        QFETCH(int, silenceMilliseconds);
        Device.Close();
        bool soundEnabled = false;
        SoundEffects effects(
            TestData, [&soundEnabled] { return soundEnabled; }, ClockSeededRandomIndex(),
            std::chrono::milliseconds(silenceMilliseconds));
        QVERIFY(!DeviceIsOpen());
        effects.PlaySoundEffect(effect);
        QVERIFY(!DeviceIsOpen()); // sound switched off opens nothing

        soundEnabled = true;
        QElapsedTimer sinceStart;
        sinceStart.start();
        effects.PlaySoundEffect(effect);
        QVERIFY(DeviceIsOpen());
        QCOMPARE(SoundingLength(), ChunkLength(fileName));
        QTRY_VERIFY(!DeviceIsOpen());
        // Neither cut off nor closed before the wait that follows the silence.
        QVERIFY(sinceStart.elapsed() >= std::max(soundingMilliseconds, silenceMilliseconds));

        // The next effect opens the device again and sounds in full.
        effects.PlaySoundEffect(SoundEffects::PutEffect);
        QVERIFY(DeviceIsOpen());
        QCOMPARE(SoundingLength(), ChunkLength(QStringLiteral("put.wav")));
    }

    void init()
    {
        // The test's own hold on the device keeps it open between cases, so ChunkLength
        // can load a recording after the effects under test are gone.
        QVERIFY(Device.Open());
    }

    void cleanup() { Device.Close(); }

private:
    AudioDevice Device;
};

QTEST_GUILESS_MAIN(SoundEffectsTest)
#include "SoundEffectsTest.moc"
