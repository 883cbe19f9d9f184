// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The folder of the game's compiled translations (quadrel_<language>.qm), beside its data.
QString TranslationsFolder();

// Speaks the desktop's language: the game's own translation for the locale's languages and Qt's
// for its dialogs and buttons, each where one exists, else one of the same language and script
// made for another country; English otherwise. Returns whether the game's own translation was
// found.
bool InstallTranslations(QCoreApplication& application, const QLocale& locale);
