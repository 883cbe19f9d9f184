// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

// Paths cross into the engine as the file system's bytes and come back as text to show.
inline std::string NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

inline QString DisplayPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}
