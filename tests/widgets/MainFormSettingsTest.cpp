// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormAccess.h"
#include "ProgramPaths.h"
#include "TMainForm.h"
#include "TPatternPanel.h"
#include "WidgetTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QRgb Silver = qRgb(192, 192, 192);

// A small skin whose every pixel has its own colour, none of them silver, so a test can tell
// where the pattern starts.
QImage NumberedSkin(QSize size)
{
    QImage skin(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            skin.setPixel(x, y, qRgb(30 * x + 5, 40 * y + 10, 90));
    return skin;
}

QImage Rendered(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Points near a panel's top-left and bottom-right corners, inside its frame: away from the
// tiles in the middle of the play area and from the silhouette in the middle of the figure area.
QList<QPoint> CornerPoints(QSize panel, QSize skin)
{
    QList<QPoint> points;
    // A large skin is checked in each corner's quarter only, where no tile stands.
    const int across = std::min(2 * skin.width(), panel.width() / 4);
    const int down = std::min(2 * skin.height(), panel.height() / 4);
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            points << QPoint(TPatternPanel::BevelWidth + x, TPatternPanel::BevelWidth + y);
            points << QPoint(panel.width() - TPatternPanel::BevelWidth - 1 - x,
                panel.height() - TPatternPanel::BevelWidth - 1 - y);
        }
    }
    return points;
}

// Empty when the panel shows the skin repeated from its own top-left corner, else the first
// point where it does not.
QString SkinMismatch(QWidget* panel, const QImage& skin)
{
    const QImage shown = Rendered(panel);
    const QImage pattern = skin.convertToFormat(QImage::Format_RGB32);
    for (const QPoint point : CornerPoints(shown.size(), pattern.size())) {
        const QRgb expected
            = pattern.pixel(point.x() % pattern.width(), point.y() % pattern.height());
        if (shown.pixel(point) != expected)
            return u"%1 at (%2, %3)"_s.arg(panel->objectName()).arg(point.x()).arg(point.y());
    }
    return {};
}

bool IsSilver(QWidget* panel)
{
    const QImage shown = Rendered(panel);
    const QList<QPoint> points = CornerPoints(shown.size(), QSize(4, 4));
    return std::all_of(
        points.begin(), points.end(), [&](QPoint point) { return shown.pixel(point) == Silver; });
}

QAction* MenuItem(QMenu* menu, const QString& caption)
{
    for (QAction* action : menu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

QString ProgramNamedSkin()
{
    return ProgramPaths::ProgramFileWithExtension(u"bmp"_s);
}

} // namespace

// Settings and skins seen through the window: a real settings file in a folder of each test's
// own, the real Select Skin dialog, and the panels as they are drawn.
class MainFormSettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ConfigFolder;
    std::unique_ptr<QTemporaryDir> Files;

    QString SettingsFile() const { return ConfigFolder->filePath(u"Loomwick/Quadrel.ini"_s); }

    void PutSettingsFile(const QByteArray& content) const
    {
        QVERIFY(QDir(ConfigFolder->path()).mkpath(u"Loomwick"_s));
        QFile file(SettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    QByteArray SettingsFileContent() const
    {
        QFile file(SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QVariant Stored(const QString& key) const
    {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        return settings.value(key);
    }

    QString SaveSkin(const QString& name, const QImage& skin, const char* format) const
    {
        const QString path = Files->filePath(name);
        return skin.save(path, format) ? path : QString();
    }

    QString PutFile(const QString& name, const QByteArray& content) const
    {
        const QString path = Files->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return {};
        return path;
    }

    static void Show(TMainForm& form)
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }

private slots:
    void init()
    {
        ConfigFolder = std::make_unique<QTemporaryDir>();
        Files = std::make_unique<QTemporaryDir>();
        QVERIFY(ConfigFolder->isValid() && Files->isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ConfigFolder->path());
    }

    // The game ships its default skin beside the program, so a first start is not silver.
    void firstStartWearsTheDefaultSkinAndWritesOnlyAfterAToggle()
    {
        const QImage defaultSkin(ProgramNamedSkin());
        QVERIFY2(!defaultSkin.isNull(), qPrintable(ProgramNamedSkin()));
        {
            TMainForm form;
            Show(form);
            QVERIFY(ActionOf(form, "ActionSetMusic")->isChecked());
            QVERIFY(ActionOf(form, "ActionSetSound")->isChecked());
            QCOMPARE(form.SkinPath(), ProgramNamedSkin());
            QCOMPARE(SkinMismatch(form.PlayPanel(), defaultSkin), QString());
            QCOMPARE(SkinMismatch(form.FigurePanel(), defaultSkin), QString());
            RunEventLoopUntilIdle();
            QVERIFY(!QFile::exists(SettingsFile()));

            ActionOf(form, "ActionSetSound")->trigger();
            // The write waits until the command has returned.
            QVERIFY(!QFile::exists(SettingsFile()));
            RunEventLoopUntilIdle();
            QCOMPARE(Stored(u"ASM"_s), QVariant(u"1"_s));
            QCOMPARE(Stored(u"ASS"_s), QVariant(u"0"_s));
            QCOMPARE(Stored(u"ASB"_s), QVariant(ProgramNamedSkin()));

            // Nothing is written at exit, whatever the check marks say by then.
            ActionOf(form, "ActionSetMusic")->setChecked(false);
        }
        QCOMPARE(Stored(u"ASM"_s), QVariant(u"1"_s));

        TMainForm restarted;
        Show(restarted);
        QVERIFY(ActionOf(restarted, "ActionSetMusic")->isChecked());
        QVERIFY(!ActionOf(restarted, "ActionSetSound")->isChecked());
        QCOMPARE(restarted.SkinPath(), ProgramNamedSkin());
        QCOMPARE(SkinMismatch(restarted.PlayPanel(), defaultSkin), QString());
    }

    void startFollowsTheSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QString>("skin");

        const QString programNamed = ProgramNamedSkin();
        QTest::newRow("music off") << "[General]\nASM=0\nASS=1\nASB=\n"_ba << false << true << "";
        QTest::newRow("both off") << "[General]\nASM=0\nASS=0\nASB=\n"_ba << false << false << "";
        QTest::newRow("no skin path: named like the program")
            << "[General]\nASM=1\nASS=1\n"_ba << true << true << programNamed;
        QTest::newRow("skin file missing") << "[General]\nASM=1\nASS=1\nASB=/no/such/skin.bmp\n"_ba
                                           << true << true << "/no/such/skin.bmp";
        QTest::newRow("values of the wrong type")
            << "[General]\nASM=banana\nASS=@Invalid()\nASB=a, b\n"_ba << true << true
            << programNamed;
        // A file that cannot be read is a first start: the defaults, the game's own skin too.
        QTest::newRow("damaged file")
            << "[General\nASM=0\nASB=/x.bmp\n"_ba << true << true << programNamed;
    }

    void startFollowsTheSettingsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, music);
        QFETCH(bool, sound);
        QFETCH(QString, skin);
        PutSettingsFile(content);

        TMainForm form;
        Show(form);
        QCOMPARE(ActionOf(form, "ActionSetMusic")->isChecked(), music);
        QCOMPARE(ActionOf(form, "ActionSetSound")->isChecked(), sound);
        // The Options menu shows the same check marks.
        QCOMPARE(MenuItem(MenuOf(form, "OptionsMnu"), u"Enable Music"_s)->isChecked(), music);
        QCOMPARE(MenuItem(MenuOf(form, "OptionsMnu"), u"Enable Sound"_s)->isChecked(), sound);
        QCOMPARE(form.SkinPath(), skin);

        // Both panels show the named picture if it is one, else silver.
        QImage picture;
        if (!skin.isEmpty() && picture.load(skin)) {
            QCOMPARE(SkinMismatch(form.PlayPanel(), picture), QString());
            QCOMPARE(SkinMismatch(form.FigurePanel(), picture), QString());
        } else {
            QVERIFY(IsSilver(form.PlayPanel()));
            QVERIFY(IsSilver(form.FigurePanel()));
        }

        // Reading writes nothing, not even a repaired copy of a damaged file.
        RunEventLoopUntilIdle();
        QCOMPARE(SettingsFileContent(), content);
    }

    void onlyTheGamesOwnTokenWritesTheSettings()
    {
        TMainForm form;
        form.PostInstanceMessage(imSaveSettings, 0);
        form.PostInstanceMessage(imSaveSettings, TMainForm::SaveSettingsToken() + 1);
        RunEventLoopUntilIdle();
        QVERIFY(!QFile::exists(SettingsFile()));

        form.PostInstanceMessage(imSaveSettings, TMainForm::SaveSettingsToken());
        RunEventLoopUntilIdle();
        QCOMPARE(Stored(u"ASS"_s), QVariant(u"1"_s));
    }

    void choosingASkinShowsItOnBothPanelsAndStoresIt()
    {
        const QImage pattern = NumberedSkin(QSize(5, 3));
        const QString skin = SaveSkin(u"chosen skin.bmp"_s, pattern, "BMP");
        QVERIFY(!skin.isEmpty());

        {
            TMainForm form;
            Show(form);
            const auto seen = AnswerNextFileDialog(skin);
            ActionOf(form, "ActionSelectSkin")->trigger();
            QVERIFY(seen->Seen);
            QCOMPARE(seen->Title, u"Select Skin"_s);
            QCOMPARE(seen->NameFilters, QStringList { u"Select Skin (*.bmp)"_s });
            QCOMPARE(seen->DefaultSuffix, u"bmp"_s);
            QCOMPARE(seen->FileMode, QFileDialog::ExistingFile);
            QCOMPARE(seen->AcceptMode, QFileDialog::AcceptOpen);
            QVERIFY(!seen->Native);
            // The dialog opens among the skins that come with the game.
            const QDir shipped(form.ProgramFolder() + u"skins"_s);
            QCOMPARE(seen->Folder, shipped.absolutePath());
            QVERIFY(!shipped.entryList({ u"*.bmp"_s }, QDir::Files).isEmpty());

            QCOMPARE(form.SkinPath(), skin);
            QCOMPARE(SkinMismatch(form.PlayPanel(), pattern), QString());
            QCOMPARE(SkinMismatch(form.FigurePanel(), pattern), QString());
            QVERIFY(!QFile::exists(SettingsFile()));
            RunEventLoopUntilIdle();
            QCOMPARE(Stored(u"ASB"_s), QVariant(skin));
            QCOMPARE(Stored(u"ASM"_s), QVariant(u"1"_s));
        }

        TMainForm restarted;
        Show(restarted);
        QCOMPARE(SkinMismatch(restarted.PlayPanel(), pattern), QString());
        QCOMPARE(SkinMismatch(restarted.FigurePanel(), pattern), QString());
    }

    void cancellingTheSkinDialogChangesNothing()
    {
        const QImage pattern = NumberedSkin(QSize(4, 4));
        const QString skin = SaveSkin(u"skin.bmp"_s, pattern, "BMP");
        const QByteArray content = "[General]\nASM=1\nASS=1\nASB=" + skin.toUtf8() + "\n";
        PutSettingsFile(content);

        TMainForm form;
        Show(form);
        const auto seen = AnswerNextFileDialog(QString());
        ActionOf(form, "ActionSelectSkin")->trigger();
        QVERIFY(seen->Seen);
        QCOMPARE(form.SkinPath(), skin);
        QCOMPARE(SkinMismatch(form.PlayPanel(), pattern), QString());
        QCOMPARE(SkinMismatch(form.FigurePanel(), pattern), QString());
        RunEventLoopUntilIdle();
        QCOMPARE(SettingsFileContent(), content);
    }

    void aFileThatIsNotAPictureTurnsBothPanelsSilver()
    {
        const QImage pattern = NumberedSkin(QSize(4, 4));
        const QString skin = SaveSkin(u"skin.bmp"_s, pattern, "BMP");
        PutSettingsFile("[General]\nASM=1\nASS=1\nASB=" + skin.toUtf8() + "\n");
        const QString notAPicture = PutFile(u"notes.bmp"_s, "These are not pixels.\n"_ba);
        QVERIFY(!notAPicture.isEmpty());

        TMainForm form;
        Show(form);
        QCOMPARE(SkinMismatch(form.PlayPanel(), pattern), QString());
        const auto seen = AnswerNextFileDialog(notAPicture);
        ActionOf(form, "ActionSelectSkin")->trigger();
        QVERIFY(seen->Seen);
        QVERIFY(IsSilver(form.PlayPanel()));
        QVERIFY(IsSilver(form.FigurePanel()));
        QVERIFY(!QApplication::activeModalWidget());
        // The path is kept and stored all the same.
        QCOMPARE(form.SkinPath(), notAPicture);
        RunEventLoopUntilIdle();
        QCOMPARE(Stored(u"ASB"_s), QVariant(notAPicture));
    }

    // A skin cut short (a copy broken off, or another program writing it as the game starts)
    // turns both panels silver, at start and when chosen, rather than showing rows that were
    // never read; the header alone counts as cut short too.
    void aSkinCutShortTurnsBothPanelsSilver_data()
    {
        QTest::addColumn<int>("keptBytes");
        QTest::newRow("half the rows") << 64 * 64 * 3 / 2 + 54;
        QTest::newRow("headers only") << 54;
        QTest::newRow("within the headers") << 30;
    }

    void aSkinCutShortTurnsBothPanelsSilver()
    {
        QFETCH(int, keptBytes);
        const QString whole = SaveSkin(u"whole.bmp"_s, NumberedSkin(QSize(64, 64)), "BMP");
        QFile wholeFile(whole);
        QVERIFY(wholeFile.open(QIODevice::ReadOnly));
        const QByteArray bytes = wholeFile.readAll();
        QVERIFY(bytes.size() > keptBytes);
        const QString skin = PutFile(u"skin.bmp"_s, bytes.left(keptBytes));
        QVERIFY(!skin.isEmpty());
        PutSettingsFile("[General]\nASB=" + whole.toUtf8() + "\n");

        TMainForm form;
        Show(form);
        QVERIFY(!IsSilver(form.PlayPanel()));
        const auto seen = AnswerNextFileDialog(skin);
        ActionOf(form, "ActionSelectSkin")->trigger();
        QVERIFY(seen->Seen);
        QCOMPARE(form.SkinPath(), skin);
        QVERIFY(IsSilver(form.PlayPanel()));
        QVERIFY(IsSilver(form.FigurePanel()));

        PutSettingsFile("[General]\nASB=" + skin.toUtf8() + "\n");
        TMainForm restarted;
        Show(restarted);
        QVERIFY(IsSilver(restarted.PlayPanel()));
        QVERIFY(IsSilver(restarted.FigurePanel()));
    }

    void aSkinPathThatNamesNoPlainFileGivesSilver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("endless device") << "device";
    }

    void aSkinPathThatNamesNoPlainFileGivesSilver()
    {
        QFETCH(QString, kind);
        QString skin = Files->filePath(u"skin.bmp"_s);
        if (kind == u"folder"_s)
            QVERIFY(QDir().mkpath(skin));
        else if (kind == u"pipe"_s)
            QCOMPARE(QProcess::execute(u"mkfifo"_s, { skin }), 0);
        else
            skin = u"/dev/zero"_s;
        PutSettingsFile("[General]\nASB=" + skin.toUtf8() + "\n");

        // The game starts, rather than waiting for a picture that never comes.
        TMainForm form;
        Show(form);
        QCOMPARE(form.SkinPath(), skin);
        QVERIFY(IsSilver(form.PlayPanel()));
        QVERIFY(IsSilver(form.FigurePanel()));
    }

    void skinRepeatsFromEachPanelsOwnCorner_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bitmap 5 x 3") << QSize(5, 3) << "BMP"_ba;
        QTest::newRow("bitmap 7 x 4") << QSize(7, 4) << "BMP"_ba;
        QTest::newRow("PNG 4 x 5") << QSize(4, 5) << "PNG"_ba;
        QTest::newRow("single pixel") << QSize(1, 1) << "BMP"_ba;
    }

    void skinRepeatsFromEachPanelsOwnCorner()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        const QImage pattern = NumberedSkin(size);
        const QString skin = SaveSkin(u"skin.bmp"_s, pattern, format.constData());
        QVERIFY(!skin.isEmpty());
        PutSettingsFile("[General]\nASB=" + skin.toUtf8() + "\n");

        TMainForm form;
        Show(form);
        QCOMPARE(SkinMismatch(form.PlayPanel(), pattern), QString());
        QCOMPARE(SkinMismatch(form.FigurePanel(), pattern), QString());
        // The test means something only if the figure area does not start on a whole repeat
        // of the pattern counted from the play area's corner.
        if (size.width() > 1)
            QVERIFY(form.FigurePanel()->x() % size.width() != 0);
    }
};

QTEST_MAIN(MainFormSettingsTest)
#include "MainFormSettingsTest.moc"
