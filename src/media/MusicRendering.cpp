// SPDX-License-Identifier: GPL-3.0-or-later
#include "MusicRendering.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr qsizetype ContentTagLength = 16;

} // namespace

QString MusicRendering::FileNameFor(const QString& midiFileName, QByteArrayView midiContent)
{
    // The tag is the first 16 hex digits of the SHA-256 of the bytes, so a MIDI file changed since
    // the build gets another name.
    const QByteArray tag = QCryptographicHash::hash(midiContent, QCryptographicHash::Sha256)
                               .toHex()
                               .left(ContentTagLength);
    // completeBaseName drops only the last suffix: "bgm0.mid" gives "bgm0-<tag>.ogg".
    return QFileInfo(midiFileName).completeBaseName() + QLatin1Char('-') + QString::fromLatin1(tag)
        + QStringLiteral(".ogg");
}

QString MusicRendering::Of(const QString& midiPath, QByteArrayView midiContent)
{
    const QFileInfo midiInfo(midiPath);
    const QString rendering
        = midiInfo.dir().filePath(FileNameFor(midiInfo.fileName(), midiContent));
    // Only the MIDI file's own folder is searched; an empty result tells the caller to play the
    // MIDI itself.
    return QFileInfo::exists(rendering) ? rendering : QString();
}
