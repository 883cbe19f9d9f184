// SPDX-License-Identifier: GPL-3.0-or-later
// Which recording plays for a MIDI track: only the one made from the track as it is now.
#include "MusicRendering.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// True only when the file opened and every byte was written; a short write counts as failure.
bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class MusicRenderingTest : public QObject {
    Q_OBJECT
private slots:
    // The expected name is the track's base name, a dash, the first 16 hex digits of the content
    // hash, and .ogg.
    void theNameCarriesTheStartOfTheTracksSha256()
    {
        // The SHA-256 of "abc" is the standard's own example: ba7816bf8f01cfea414140de...
        QCOMPARE(MusicRendering::FileNameFor(QStringLiteral("bgm2.mid"), "abc"),
            QStringLiteral("bgm2-ba7816bf8f01cfea.ogg"));
    }

    void onlyARenderingOfTheTrackAsItIsNowIsFound_data()
    {
        QTest::addColumn<QByteArray>("renderedFrom"); // empty: no rendering beside the track
        QTest::addColumn<QByteArray>("trackNow");
        QTest::addColumn<bool>("found");
        QTest::newRow("rendered from this track")
            << QByteArray("MThd one") << QByteArray("MThd one") << true;
        QTest::newRow("the track was replaced")
            << QByteArray("MThd one") << QByteArray("MThd two") << false;
        // With an empty renderedFrom no file is written, though FileNameFor still yields a path,
        // and Of must return nothing.
        QTest::newRow("no rendering") << QByteArray() << QByteArray("MThd one") << false;
    }

    void onlyARenderingOfTheTrackAsItIsNowIsFound()
    {
        QFETCH(QByteArray, renderedFrom);
        QFETCH(QByteArray, trackNow);
        QFETCH(bool, found);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString track = folder.filePath(QStringLiteral("bgm1.mid"));
        const QString rendering = folder.filePath(
            MusicRendering::FileNameFor(QStringLiteral("bgm1.mid"), renderedFrom));
        if (!renderedFrom.isEmpty())
            QVERIFY(WriteFile(rendering, "OggS"));
        // The track is written after any rendering, with the content it has now, which can differ
        // from what the rendering was named from.
        QVERIFY(WriteFile(track, trackNow));
        // Of is given the track's present content and is expected to return the rendering's full
        // path only when one named from that content exists, else an empty string.
        QCOMPARE(MusicRendering::Of(track, trackNow), found ? rendering : QString());
    }

    // The build names its renderings the way the game looks for them.
    void everyRenderingOfTheBuildIsFoundForItsTrack()
    {
        // Renderings are looked for beside the test binary, where the build is expected to place
        // the tracks and their renderings.
        const QDir programFolder(QCoreApplication::applicationDirPath());
        const QStringList renderings
            = programFolder.entryList({ QStringLiteral("bgm*.ogg") }, QDir::Files);
        if (renderings.isEmpty())
            QSKIP("the build rendered no music (fluidsynth or oggenc missing)");
        const QStringList tracks
            = programFolder.entryList({ QStringLiteral("bgm*.mid") }, QDir::Files);
        QVERIFY(!tracks.isEmpty());
        for (const QString& track : tracks) {
            QFile midi(programFolder.filePath(track));
            QVERIFY(midi.open(QIODevice::ReadOnly));
            // Each track's content is read from disk so the lookup uses what the build actually
            // installed.
            const QString found = MusicRendering::Of(midi.fileName(), midi.readAll());
            QVERIFY2(!found.isEmpty(), qPrintable(track));
            // The found file must be one of the listed bgm*.ogg files, not a path elsewhere.
            QVERIFY(renderings.contains(QFileInfo(found).fileName()));
        }
    }
};

QTEST_GUILESS_MAIN(MusicRenderingTest)
#include "MusicRenderingTest.moc"
