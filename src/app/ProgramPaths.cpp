// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ProgramPaths {

namespace {
const QString ProgramBaseName = QStringLiteral("quadrel");
}

// Looks for quadrel.dat beside the executable first, so a build tree wins over an installed copy.
// Otherwise it uses the installed data folder, which lies at a relative path from the executable.
// If neither exists, it still returns the executable's folder. Each result ends with '/', so
// callers append a bare file name.
QString ProgramFolder()
{
    const QString executableFolder = QCoreApplication::applicationDirPath();
    const QString besideProgram = executableFolder + QLatin1Char('/');
    if (QFileInfo::exists(besideProgram + ProgramBaseName + QStringLiteral(".dat")))
        return besideProgram;
    // cleanPath resolves any '.' or '..' segments in the joined path, so the isDir test and the
    // returned folder are in plain form.
    const QString installed =
        QDir::cleanPath(executableFolder + QLatin1Char('/') + QStringLiteral(QUADREL_INSTALL_DATADIR_RELATIVE));
    if (QFileInfo(installed).isDir())
        return installed + QLatin1Char('/');
    return besideProgram;
}

// Built from ProgramFolder, not from the executable's path: "dat" gives the data folder plus
// "quadrel.dat".
QString ProgramFileWithExtension(const QString& extension)
{
    return ProgramFolder() + ProgramBaseName + QLatin1Char('.') + extension;
}

QString DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// A folder beside the data that exists, or can be made, is still refused when it is not writable.
// The fallback lies under the user's data folder; its mkpath result is ignored. Unlike
// ProgramFolder, both results have no trailing '/'.
QString UserFolder(const QString& folderWord)
{
    const QString besideProgram = ProgramFolder() + folderWord;
    QDir programFolder(ProgramFolder());
    if (QFileInfo(besideProgram).isDir() || programFolder.mkdir(folderWord)) {
        if (QFileInfo(besideProgram).isWritable())
            return besideProgram;
    }
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString fallback = userData + QLatin1Char('/') + folderWord;
    QDir().mkpath(fallback);
    return fallback;
}

}  // namespace ProgramPaths
