// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every widget test: a test never reads or writes the player's own settings. Each
// test process keeps them in a temporary folder of its own, removed when the process ends;
// tests that look at the settings file point QSettings at a folder of their own. The player's
// progress, kept in the user's data folder, goes to a temporary folder as well.
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void KeepSettingsInTemporaryFolder()
{
    static QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    static QTemporaryDir dataFolder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder.path()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(KeepSettingsInTemporaryFolder)
