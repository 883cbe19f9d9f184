// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QtGlobal>

// What the About box, the Web menu and the desktop files say about the game. Kept in one place;
// the packaging reads the addresses from here too.
// The About box shows the version and the date in the player's language.
inline constexpr QLatin1String ProductVersion(QT_TRANSLATE_NOOP("TAboutBox", "Version 1.7"));
inline constexpr QLatin1String ProductDate(QT_TRANSLATE_NOOP("TAboutBox", "January 07, 2003"));
inline constexpr QLatin1String ProductAuthor("Loomwick");
inline constexpr QLatin1String HomePageUrl("https://loomwick.example/quadrel");
inline constexpr QLatin1String ProductsPageUrl("https://loomwick.example/games");
inline constexpr QLatin1String SupportAddress("support@loomwick.example");
