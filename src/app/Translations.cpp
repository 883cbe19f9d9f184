// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include "ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString GameCatalogue = QStringLiteral("quadrel");
const QString QtCatalogue = QStringLiteral("qtbase");
const QString Separator = QStringLiteral("_");

// A translation of the locale's language written for another country, in the same script:
// Portugal reads Brazil's Portuguese rather than English; Taiwan's Traditional Chinese does not
// take the Simplified one.
QString SameLanguageElsewhere(
    const QLocale& locale, const QString& catalogue, const QString& folder)
{
    // The C locale names no language (it is what a desktop without one sets); looking through
    // a folder of hundreds of catalogues for it would only slow the start.
    if (locale.language() == QLocale::C)
        return {};
    const QString prefix = catalogue + Separator;
    const QDir translations(folder);
    const QStringList candidates
        = translations.entryList({ prefix + QLocale::languageToCode(locale.language()) + Separator
                                     + QStringLiteral("*.qm") },
            QDir::Files, QDir::Name);
    for (const QString& file : candidates) {
        const QLocale written(file.mid(prefix.size()).chopped(3));
        if (written.language() == locale.language() && written.script() == locale.script())
            return translations.filePath(file);
    }
    return {};
}

bool InstallTranslator(QCoreApplication& application, const QLocale& locale,
    const QString& catalogue, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, catalogue, Separator, folder)) {
        const QString elsewhere = SameLanguageElsewhere(locale, catalogue, folder);
        if (elsewhere.isEmpty() || !translator->load(elsewhere)) {
            delete translator;
            return false;
        }
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QString TranslationsFolder()
{
    return ProgramPaths::ProgramFolder() + QStringLiteral("translations");
}

bool InstallTranslations(QCoreApplication& application, const QLocale& locale)
{
    InstallTranslator(
        application, locale, QtCatalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return InstallTranslator(application, locale, GameCatalogue, TranslationsFolder());
}
