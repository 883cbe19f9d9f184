// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureNamesFile.h"

#include <QFile>
#include <QtDebug>

namespace {

// Far beyond the names of a million figures; a larger file is not a names file.
constexpr qint64 MaxNamesFileSize = 256LL * 1024 * 1024;

} // namespace

std::vector<quadrel::FigureName> LoadFigureNames(const QString& puzzlePath, int figureCount)
{
    // A puzzle with no path of its own has no names file beside it, so it gets no names and no
    // warning.
    if (puzzlePath.isEmpty())
        return {};
    // FigureNamesPath works on the path as bytes in the file system's encoding; the result goes
    // back to a QString for QFile and the warnings.
    const QString namesPath = QString::fromStdString(
        quadrel::FigureNamesPath(QFile::encodeName(puzzlePath).toStdString()));
    QFile file(namesPath);
    if (!file.exists())
        return {};
    // The size is checked before anything is read, so an oversized file is never loaded; it draws
    // the same warning as one that will not open.
    if (file.size() > MaxNamesFileSize || !file.open(QIODevice::ReadOnly)) {
        qWarning().noquote()
            << QStringLiteral("figure names %1 not used: cannot be read").arg(namesPath);
        return {};
    }
    const QByteArray text = file.readAll();
    // The parser is given the figure count to judge the file against this puzzle; when it refuses,
    // Names is empty and Problem says why.
    quadrel::FigureNamesParse parse = quadrel::ParseFigureNames(
        std::string_view(text.constData(), std::size_t(text.size())), figureCount);
    if (!parse.Names) {
        qWarning().noquote() << QStringLiteral("figure names %1 not used: %2")
                                    .arg(namesPath, QString::fromStdString(parse.Problem));
        return {};
    }
    return std::move(*parse.Names);
}
