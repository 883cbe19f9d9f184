// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include "ProgramPaths.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString GameCatalogue = QStringLiteral("quadrel");
const QString QtCatalogue = QStringLiteral("qtbase");
const QString Separator = QStringLiteral("_");

bool InstallTranslator(QCoreApplication& application, const QLocale& locale,
    const QString& catalogue, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, catalogue, Separator, folder)) {
        delete translator;
        return false;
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
