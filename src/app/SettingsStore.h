// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// What the settings file holds of the three things the game remembers between runs. A switch
// the file does not hold (or holds as something other than a whole number) keeps the state
// it starts with.
struct StoredSettings {
    std::optional<bool> MusicEnabled;
    std::optional<bool> SoundEnabled;
    QString SkinPath;
};

// The game's settings file: INI format, organisation "Loomwick", application "Quadrel", in the
// user's configuration folder. Music and sound are stored as 1 or 0 ("ASM", "ASS"), the skin as
// a full path ("ASB", possibly empty). No widget here: the window decides what the values mean
// for its commands and panels.
class SettingsStore {
public:
    static inline const QString OrganisationName = QStringLiteral("Loomwick");
    static inline const QString ApplicationName = QStringLiteral("Quadrel");
    static inline const QString MusicKey = QStringLiteral("ASM");
    static inline const QString SoundKey = QStringLiteral("ASS");
    static inline const QString SkinKey = QStringLiteral("ASB");

    // Nothing when the file holds none of the three keys, cannot be read or is damaged: the
    // game then starts as on its first day. When the file holds the keys but no usable skin
    // path, the skin is skinWhenUnset.
    static std::optional<StoredSettings> Read(const QString& skinWhenUnset);

    // Writes all three values at once; false when the file could not be written.
    static bool Write(bool musicEnabled, bool soundEnabled, const QString& skinPath);
};
