// SPDX-License-Identifier: GPL-3.0-or-later
#include "MusicRendering.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr qsizetype ContentTagLength = 16;
// Far above any MIDI track of the game; a larger file is not hashed, just synthesised.
constexpr qint64 LargestRenderedMidi = 16 * 1024 * 1024;

} // namespace

QString MusicRendering::FileNameFor(const QString& midiFileName, const QByteArray& midiContent)
{
    const QByteArray tag = QCryptographicHash::hash(midiContent, QCryptographicHash::Sha256)
                               .toHex()
                               .left(ContentTagLength);
    return QFileInfo(midiFileName).completeBaseName() + QLatin1Char('-') + QString::fromLatin1(tag)
        + QStringLiteral(".ogg");
}

QString MusicRendering::Of(const QString& midiPath)
{
    QFile midi(midiPath);
    if (midi.size() > LargestRenderedMidi || !midi.open(QIODevice::ReadOnly))
        return {};
    const QFileInfo midiInfo(midiPath);
    const QString rendering
        = midiInfo.dir().filePath(FileNameFor(midiInfo.fileName(), midi.readAll()));
    return QFileInfo::exists(rendering) ? rendering : QString();
}
