// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include <QSettings>
#include <QVariant>
#include <memory>

namespace {

constexpr int StoredTrue = 1;
constexpr int StoredFalse = 0;
constexpr int DecimalBase = 10;

// Only the one file of the player's own counts, not the system-wide or organisation-wide ones
// that Qt would otherwise consult, so that "no keys in the file" really means a first start.
std::unique_ptr<QSettings> OpenSettings()
{
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
        SettingsStore::OrganisationName, SettingsStore::ApplicationName);
    settings->setFallbacksEnabled(false);
    return settings;
}

// A switch is stored as a whole number, any non-zero value meaning on. Anything else ("banana",
// "1.5", "true", a list) is not a switch state at all and leaves the switch as it is.
std::optional<bool> SwitchState(const QVariant& stored)
{
    bool isNumber = false;
    qlonglong number = 0;
    switch (stored.typeId()) {
    case QMetaType::QString:
        number = stored.toString().toLongLong(&isNumber, DecimalBase);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        number = stored.toLongLong(&isNumber);
        break;
    default:
        break;
    }
    if (!isNumber)
        return std::nullopt;
    return number != StoredFalse;
}

// A skin path is a single string; a list or a typed value is treated as no path.
std::optional<QString> SkinPath(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    return stored.toString();
}

} // namespace

std::optional<StoredSettings> SettingsStore::Read(const QString& skinWhenUnset)
{
    const auto settings = OpenSettings();
    if (settings->status() != QSettings::NoError)
        return std::nullopt;
    if (!settings->contains(MusicKey) && !settings->contains(SoundKey)
        && !settings->contains(SkinKey))
        return std::nullopt;

    StoredSettings stored;
    stored.MusicEnabled = SwitchState(settings->value(MusicKey));
    stored.SoundEnabled = SwitchState(settings->value(SoundKey));
    stored.SkinPath = SkinPath(settings->value(SkinKey)).value_or(skinWhenUnset);
    return stored;
}

bool SettingsStore::Write(bool musicEnabled, bool soundEnabled, const QString& skinPath)
{
    const auto settings = OpenSettings();
    settings->setValue(MusicKey, musicEnabled ? StoredTrue : StoredFalse);
    settings->setValue(SoundKey, soundEnabled ? StoredTrue : StoredFalse);
    // An empty path is written too, so later starts stay silver until a skin is chosen.
    settings->setValue(SkinKey, skinPath);
    settings->sync();
    // A damaged file is replaced by a clean one; its read error stays in the status.
    return settings->status() != QSettings::AccessError;
}
