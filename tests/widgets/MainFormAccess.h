// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TMainForm.h"

#include <QAction>
#include <QMenu>
#include <QString>

// The window's commands and menus, found by the object names the window gives them
// ("ActionNewGame", "OptionsMnu"), as a player finds them by their captions.
inline QAction* ActionOf(const TMainForm& form, const char* name)
{
    return form.findChild<QAction*>(QLatin1String(name));
}

inline QMenu* MenuOf(const TMainForm& form, const char* name)
{
    return form.findChild<QMenu*>(QLatin1String(name));
}
