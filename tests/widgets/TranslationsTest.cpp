// SPDX-License-Identifier: GPL-3.0-or-later
// The game speaks every language it ships: each translation loads and gives every menu caption
// its own text and every figure its name, and the desktop's locale chooses the language,
// English where none fits.
#include "Translations.h"

#include "FigureNames.h"
#include "FileError.h"
#include "FileErrorText.h"
#include "PraiseBox.h"
#include "ProgramPaths.h"
#include "StatusBarPanels.h"
#include "TMainForm.h"

#include <QAction>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <QtTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Every caption the menus show, menu titles and sub-menus included, in menu order.
QStringList MenuCaptions(const TMainForm& form)
{
    QStringList captions;
    std::function<void(const QList<QAction*>&)> collect = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->isSeparator() || action->text().isEmpty())
                continue;
            captions << action->text();
            if (action->menu())
                collect(action->menu()->actions());
        }
    };
    collect(form.menuBar()->actions());
    return captions;
}

QStringList ShippedLanguages()
{
    return QStringLiteral(QUADREL_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Takes back what InstallTranslations put in place.
void RemoveTranslations()
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void twelveLanguagesAtLeast() { QVERIFY(ShippedLanguages().size() >= 12); }

    void everyLanguageTranslatesEveryMenuCaption_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : ShippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyLanguageTranslatesEveryMenuCaption()
    {
        QFETCH(QString, language);
        QStringList english;
        {
            TMainForm form;
            english = MenuCaptions(form);
        }
        QVERIFY(english.contains(u"&Game"_s) && english.contains(u"Enable Music"_s));

        QTranslator translator;
        QVERIFY2(translator.load(TranslationsFolder() + u"/quadrel_"_s + language + u".qm"_s),
            qPrintable(language));
        QCoreApplication::installTranslator(&translator);
        QStringList shown;
        {
            TMainForm form;
            shown = MenuCaptions(form);
        }
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(shown.size(), english.size());
        for (qsizetype index = 0; index < english.size(); ++index) {
            const QString expected = translator.translate("TMainForm", english.at(index).toUtf8());
            QVERIFY2(!expected.isEmpty(),
                qPrintable(u"no %1 for %2"_s.arg(language, english.at(index))));
            QCOMPARE(shown.at(index), expected);
        }
    }

    // The names file the build writes beside the default puzzle is English; every language has
    // a name for each of its figures and series, so that a figure cannot ship untranslated, and
    // no two figures share a name.
    void everyLanguageNamesEveryFigureAndSeries_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : ShippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyLanguageNamesEveryFigureAndSeries()
    {
        QFETCH(QString, language);
        QFile file(ProgramPaths::ProgramFolder() + u"quadrel.names"_s);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray text = file.readAll();
        const quadrel::FigureNamesParse parse = quadrel::ParseFigureNames(
            std::string_view(text.constData(), std::size_t(text.size())), int(text.count('\n')));
        QVERIFY2(parse.Names && !parse.Names->empty(), parse.Problem.c_str());

        QTranslator translator;
        QVERIFY(translator.load(TranslationsFolder() + u"/quadrel_"_s + language + u".qm"_s));
        QStringList untranslated;
        QStringList alike;
        QHash<QString, QString> englishOf;
        for (const quadrel::FigureName& figure : *parse.Names) {
            const QString english = QString::fromStdString(figure.Name);
            const QString shown = translator.translate("FigureName", figure.Name.c_str());
            if (shown.isEmpty())
                untranslated << english;
            else if (englishOf.contains(shown) && englishOf.value(shown) != english)
                alike << englishOf.value(shown) + u" and "_s + english + u": "_s + shown;
            else
                englishOf.insert(shown, english);
            const QString series = QString::fromStdString(figure.Series);
            if (translator.translate("FigureSeries", figure.Series.c_str()).isEmpty()
                && !untranslated.contains(series))
                untranslated << series;
        }
        QVERIFY2(untranslated.isEmpty(),
            qPrintable(language + u" has no name for: "_s + untranslated.join(u"; "_s)));
        // The English names tell every figure apart; so must each language's.
        QVERIFY2(alike.isEmpty(), qPrintable(language + u" names alike "_s + alike.join(u"; "_s)));
    }

    // Texts made of a sentence and a value (a number, a path, a time) are translated as a whole,
    // the value put in its place, and stay what they always were in English. A file error
    // leaves the engine in English and reaches the player in the player's language.
    void textsBuiltFromPartsAreTranslatedWhole()
    {
        struct Case {
            const char* Name;
            std::function<QString()> Text;
            QString English;
            QString German;
        };
        const auto errorText = [](const quadrel::FileError& error) {
            return [error] { return FileErrorText(error); };
        };
        PraiseContent praise;
        praise.Milliseconds = 83'000;
        const Case cases[] = {
            { "current figure",
                [] { return StatusPanelTexts(41, 304, u"/p/Duvarar/a.pzl"_s, u"New Game"_s)[0]; },
                u"Current Figure: 42"_s, u"Aktuelle Figur: 42"_s },
            { "figure count", [] { return StatusPanelTexts(41, 304, u"a.pzl"_s, u"g.gm"_s)[1]; },
                u"Figures: 304"_s, u"Figuren: 304"_s },
            { "game name", [] { return StatusPanelTexts(0, 1, u"a.pzl"_s, u"/p/Games/g.gm"_s)[3]; },
                u"Game: g.gm"_s, u"Spiel: g.gm"_s },
            { "cannot open", errorText(quadrel::FileError::CannotOpen("/p/Games/g.gm")),
                u"Cannot open file /p/Games/g.gm."_s,
                u"Die Datei /p/Games/g.gm kann nicht geöffnet werden."_s },
            { "too large", errorText(quadrel::FileTooLarge("/p/big.pzl")),
                u"Cannot open file /p/big.pzl."_s,
                u"Die Datei /p/big.pzl kann nicht geöffnet werden."_s },
            { "cannot create", errorText(quadrel::FileError::CannotCreate("/p/Games/g.gm")),
                u"Cannot create file /p/Games/g.gm."_s,
                u"Die Datei /p/Games/g.gm kann nicht angelegt werden."_s },
            { "not a puzzle", errorText(quadrel::FileError::NotAPuzzle("/p/Süß.pzl")),
                u"/p/Süß.pzl is not a puzzle file."_s, u"/p/Süß.pzl ist keine Puzzle-Datei."_s },
            { "praise title", [praise] { return PraiseTitle(praise); }, u"Time: 0:01:23"_s,
                u"Zeit: 0:01:23"_s },
        };
        QTranslator german;
        QVERIFY(german.load(TranslationsFolder() + u"/quadrel_de.qm"_s));
        for (const Case& item : cases) {
            QCOMPARE(item.Text(), item.English);
            QCoreApplication::installTranslator(&german);
            const QString shown = item.Text();
            QCoreApplication::removeTranslator(&german);
            QVERIFY2(shown == item.German, qPrintable(QLatin1String(item.Name) + u": "_s + shown));
        }
        // The engine's own message, which the figure tool prints, is the English text.
        QCOMPARE(QString::fromUtf8(quadrel::FileError::NotAPuzzle("/p/Süß.pzl").what()),
            u"/p/Süß.pzl is not a puzzle file."_s);
    }

    void desktopLocaleChoosesTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("gameMenu");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "de_DE" << true << "&Spiel"
                                << "Abbrechen";
        QTest::newRow("Austrian German") << "de_AT" << true << "&Spiel"
                                         << "Abbrechen";
        QTest::newRow("Canadian French") << "fr_CA" << true << "&Jeu"
                                         << "Annuler";
        QTest::newRow("Mexican Spanish") << "es_MX" << true << "&Juego"
                                         << "Cancelar";
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << true << "&Jogo"
                                              << "Cancelar";
        QTest::newRow("Simplified Chinese") << "zh_CN" << true << "游戏(&G)"
                                            << "取消";
        QTest::newRow("Japanese") << "ja_JP" << true << "ゲーム(&G)"
                                  << "キャンセル";
        // Only Brazil's Portuguese is shipped, by the game and by Qt; Portugal reads it.
        QTest::newRow("European Portuguese") << "pt_PT" << true << "&Jogo"
                                             << "Cancelar";
        // Simplified Chinese is no translation for a reader of the Traditional script.
        QTest::newRow("Traditional Chinese: none shipped") << "zh_TW" << false << "&Game"
                                                           << "取消";
        QTest::newRow("English") << "en_US" << false << "&Game"
                                 << "Cancel";
        QTest::newRow("Korean: none shipped") << "ko_KR" << false << "&Game" << QString();
    }
    void desktopLocaleChoosesTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(bool, translated);
        QFETCH(QString, gameMenu);
        QFETCH(QString, cancel);
        QCOMPARE(InstallTranslations(*qApp, QLocale(locale)), translated);
        const QString menu = QCoreApplication::translate("TMainForm", "&Game");
        // Qt's own buttons speak the language too, from Qt's translations.
        const QString button = QCoreApplication::translate("QPlatformTheme", "Cancel");
        RemoveTranslations();
        QCOMPARE(menu, gameMenu);
        if (!cancel.isEmpty())
            QCOMPARE(button, cancel);
    }
};

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
