// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a switch reads as: "on", "off", or "kept" when the file says nothing usable about it.
QString SwitchWord(const std::optional<bool>& state)
{
    // An empty optional means the file gave no usable value, shown as "kept".
    if (!state)
        return u"kept"_s;
    return *state ? u"on"_s : u"off"_s;
}

// The fallback passed to Read for a missing or unusable skin key. Rows expect it to tell that case
// apart from a stored path, even an empty one.
const QString SkinWhenUnset = u"/games/quadrel/quadrel.bmp"_s;

} // namespace

// The settings file as the game reads and writes it, on a real file in a folder of each test's own.
class SettingsStoreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ConfigFolder;

    // The test relies on SettingsStore using the user-scope INI location, which init redirects
    // into this test's own folder.
    QString SettingsFile() const { return ConfigFolder->filePath(u"Loomwick/Quadrel.ini"_s); }

    // Writes the exact bytes, so damaged or binary content reaches the reader unchanged. The size
    // comparison catches a short write.
    void PutSettingsFile(const QByteArray& content) const
    {
        QVERIFY(QDir(ConfigFolder->path()).mkpath(u"Loomwick"_s));
        QFile file(SettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

private slots:
    // A new folder for each test. Replacing the unique_ptr deletes the previous folder, and
    // setPath redirects user-scope INI settings there.
    void init()
    {
        ConfigFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(ConfigFolder->isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ConfigFolder->path());
    }

    // held says whether Read returns anything. music and sound are SwitchWord results, and skin
    // the expected SkinPath.
    void readTakesWhatTheFileHolds_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("music");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("skin");

        // None of the three keys: a first start, whatever else the file holds.
        QTest::newRow("empty file") << ""_ba << false << ""
                                    << ""
                                    << "";
        QTest::newRow("other keys only") << "[General]\nVolume=3\n"_ba << false << ""
                                         << ""
                                         << "";
        QTest::newRow("keys of another group") << "[Other]\nASM=0\nASB=/x.bmp\n"_ba << false << ""
                                               << ""
                                               << "";
        // A damaged file counts as none, even where a line looks readable.
        QTest::newRow("damaged group header") << "[General\nASM=0\n"_ba << false << ""
                                              << ""
                                              << "";
        QTest::newRow("binary garbage")
            << QByteArray("\xff\xfe\x00\x01\x9c[[\x00\n\x02\x03", 12) << false << ""
            << ""
            << "";

        QTest::newRow("all three")
            << "[General]\nASM=0\nASS=1\nASB=/skins/wood.bmp\n"_ba << true << "off"
            << "on"
            << "/skins/wood.bmp";
        // Keys before any group header are read as the General group's, the same as under
        // [General].
        QTest::newRow("without group header")
            << "ASM=1\nASS=0\nASB=/skins/wood.bmp\n"_ba << true << "on"
            << "off"
            << "/skins/wood.bmp";
        // An empty value is a stored empty path, distinct from SkinWhenUnset.
        QTest::newRow("empty skin path") << "ASM=1\nASS=1\nASB=\n"_ba << true << "on"
                                         << "on"
                                         << "";
        QTest::newRow("no skin path") << "ASM=1\nASS=0\n"_ba << true << "on"
                                      << "off" << SkinWhenUnset;
        QTest::newRow("skin path only") << "ASB=/x.bmp\n"_ba << true << "kept"
                                        << "kept"
                                        << "/x.bmp";
        // Any non-zero integer turns a switch on, e.g. 7 or -1.
        QTest::newRow("any non-zero number is on") << "ASM=7\nASS=-1\n"_ba << true << "on"
                                                   << "on" << SkinWhenUnset;
        QTest::newRow("spaces around numbers") << "ASM = 0 \nASS=  1\n"_ba << true << "off"
                                               << "on" << SkinWhenUnset;
        QTest::newRow("quoted path with a comma")
            << "ASB=\"/my skins/wood, dark.bmp\"\n"_ba << true << "kept"
            << "kept"
            << "/my skins/wood, dark.bmp";

        // Values of the wrong type count as absent: the switch keeps its state, the skin is the
        // one named like the program, as when the key holds no skin path.
        QTest::newRow("words are not switch states")
            << "ASM=banana\nASS=true\n"_ba << true << "kept"
            << "kept" << SkinWhenUnset;
        QTest::newRow("fractions and empty values") << "ASM=1.5\nASS=\n"_ba << true << "kept"
                                                    << "kept" << SkinWhenUnset;
        QTest::newRow("a list is no switch state") << "ASM=1, 0\nASS=0\n"_ba << true << "kept"
                                                   << "off" << SkinWhenUnset;
        // An unquoted comma makes the value a list, which is no path. The quoted path in the row
        // above stays one string.
        QTest::newRow("a list is no skin path") << "ASM=0\nASB=/a, b.bmp\n"_ba << true << "off"
                                                << "kept" << SkinWhenUnset;
        QTest::newRow("a stored nothing is no skin path")
            << "ASS=0\nASB=@Invalid()\n"_ba << true << "kept"
            << "off" << SkinWhenUnset;
        QTest::newRow("a stored number is no skin path")
            << "ASB=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x1)\n"_ba << true << "kept"
            << "kept" << SkinWhenUnset;
    }

    // A file with none of the keys gives no value, so there is nothing more to compare. QTEST
    // compares each value with the named column of the row.
    void readTakesWhatTheFileHolds()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, held);
        PutSettingsFile(content);

        const std::optional<StoredSettings> stored = SettingsStore::Read(SkinWhenUnset);
        QCOMPARE(stored.has_value(), held);
        if (!stored)
            return;
        QTEST(SwitchWord(stored->MusicEnabled), "music");
        QTEST(SwitchWord(stored->SoundEnabled), "sound");
        QTEST(stored->SkinPath, "skin");
    }

    void noFileAndUnreadableFileGiveNothing()
    {
        // With no file, Read gives nothing and creates no file.
        QVERIFY(!SettingsStore::Read(SkinWhenUnset));
        QVERIFY(!QFile::exists(SettingsFile()));

        // A folder where the file should be cannot be read, whoever runs the game.
        QVERIFY(QDir(ConfigFolder->path()).mkpath(u"Loomwick/Quadrel.ini"_s));
        QVERIFY(!SettingsStore::Read(SkinWhenUnset));
    }

    // Paths with characters that INI syntax or QSettings treat specially must come back unchanged
    // after Write and Read.
    void writeKeepsEveryPathAsItWas_data()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QString>("skin");
        QTest::newRow("empty path") << true << true << QString();
        QTest::newRow("plain path") << false << true << u"/home/player/skins/wood.bmp"_s;
        QTest::newRow("spaces and a comma")
            << true << false << u"/home/player/my skins/wood, dark.bmp"_s;
        QTest::newRow("letters beyond ASCII") << false << false << u"/home/Zoë/Bilder/Holz.bmp"_s;
        QTest::newRow("INI punctuation") << true << true << u"/tmp/[General]/a=b;c#d\\e.bmp"_s;
        QTest::newRow("leading at sign") << true << false << u"@Variant(1).bmp"_s;
        QTest::newRow("quotes") << false << true << u"/tmp/\"quoted\" skin.bmp"_s;
    }

    void writeKeepsEveryPathAsItWas()
    {
        QFETCH(bool, music);
        QFETCH(bool, sound);
        QFETCH(QString, skin);
        QVERIFY(SettingsStore::Write(music, sound, skin));

        const std::optional<StoredSettings> stored = SettingsStore::Read(SkinWhenUnset);
        QVERIFY(stored);
        QCOMPARE(stored->MusicEnabled, std::optional<bool>(music));
        QCOMPARE(stored->SoundEnabled, std::optional<bool>(sound));
        QCOMPARE(stored->SkinPath, skin);
    }

    // Checks the raw file: switches as 1 and 0 under [General], and an empty path written as an
    // empty ASB value.
    void writeStoresSwitchesAsOneAndZero()
    {
        QVERIFY(SettingsStore::Write(false, true, QString()));
        QFile file(SettingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines.contains("[General]"_ba));
        QVERIFY(lines.contains("ASM=0"_ba));
        QVERIFY(lines.contains("ASS=1"_ba));
        QVERIFY(lines.contains("ASB="_ba));
    }

    // Writing over a damaged file replaces its content, so all three new values read back. Write's
    // result is not checked here.
    void writeReplacesADamagedFile()
    {
        PutSettingsFile("[General\nASM=1\n"_ba);
        SettingsStore::Write(false, false, u"/x.bmp"_s);
        const std::optional<StoredSettings> stored = SettingsStore::Read(SkinWhenUnset);
        QVERIFY(stored);
        QCOMPARE(SwitchWord(stored->MusicEnabled), u"off"_s);
        QCOMPARE(SwitchWord(stored->SoundEnabled), u"off"_s);
        QCOMPARE(stored->SkinPath, u"/x.bmp"_s);
    }

    // A plain file named Loomwick stands where the folder must go, so Write returns false and Read
    // still finds nothing.
    void writeFailsQuietlyWhereNoFileCanBe()
    {
        // A plain file stands where the settings folder would be created.
        QFile blocker(ConfigFolder->filePath(u"Loomwick"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!SettingsStore::Write(false, false, u"/x.bmp"_s));
        QVERIFY(!SettingsStore::Read(SkinWhenUnset));
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
