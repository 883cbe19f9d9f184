// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileErrorText.h"

#include "FileError.h"
#include "NativePath.h"

#include <QCoreApplication>

QString FileErrorText(const quadrel::FileError& error)
{
    const QString path = DisplayPath(error.Path());
    // NotAPuzzle falls through to the text after the switch, which also answers any value outside
    // these cases, so a text is always returned.
    switch (error.FileProblem()) {
    case quadrel::FileError::Problem::CannotOpen:
        return QCoreApplication::translate("FileError", "Cannot open file %1.").arg(path);
    case quadrel::FileError::Problem::CannotCreate:
        return QCoreApplication::translate("FileError", "Cannot create file %1.").arg(path);
    case quadrel::FileError::Problem::NotAPuzzle:
        break;
    }
    return QCoreApplication::translate("FileError", "%1 is not a puzzle file.").arg(path);
}
