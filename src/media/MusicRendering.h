// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// The build renders each of the game's MIDI tracks once, with the same SoundFont, to an Ogg
// Vorbis file beside it: playing a recording costs a fraction of the CPU and memory of a live
// synthesiser. A rendering carries in its name the first 16 hexadecimal digits of the SHA-256
// of the MIDI file it was made from ("bgm0.mid" -> "bgm0-0123456789abcdef.ogg"), so a track
// that the player has replaced is never played from the old track's recording.
namespace MusicRendering {

// The rendering's file name for a MIDI file with the given content.
QString FileNameFor(const QString& midiFileName, QByteArrayView midiContent);

// The path of the rendering made from the MIDI file at midiPath, whose content the caller has
// read, or an empty string when there is none beside it.
QString Of(const QString& midiPath, QByteArrayView midiContent);

} // namespace MusicRendering
