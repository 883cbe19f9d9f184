// SPDX-License-Identifier: GPL-3.0-or-later
// The game speaks every language it ships: each translation loads and gives every menu caption
// its own text, and the desktop's locale chooses the language, English where none fits.
#include "TMainForm.h"
#include "Translations.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <QtTest>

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
            QVERIFY2(!expected.isEmpty(), qPrintable(u"no %1 for %2"_s.arg(language, english.at(index))));
            QCOMPARE(shown.at(index), expected);
        }
    }

    void desktopLocaleChoosesTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("gameMenu");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "de_DE" << true << "&Spiel" << "Abbrechen";
        QTest::newRow("Austrian German") << "de_AT" << true << "&Spiel" << "Abbrechen";
        QTest::newRow("Canadian French") << "fr_CA" << true << "&Jeu" << "Annuler";
        QTest::newRow("Mexican Spanish") << "es_MX" << true << "&Juego" << "Cancelar";
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << true << "&Jogo" << "Cancelar";
        QTest::newRow("Simplified Chinese") << "zh_CN" << true << "游戏(&G)" << "取消";
        QTest::newRow("Japanese") << "ja_JP" << true << "ゲーム(&G)" << "キャンセル";
        QTest::newRow("English") << "en_US" << false << "&Game" << "Cancel";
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
