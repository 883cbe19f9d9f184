// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// An icon whose pictures are read from the file (and its @2x companion) the first time it is
// drawn or measured, not when it is made. The window's commands get their icons before the
// window appears, yet only the tool bar's are drawn at once, after it has appeared; the menus'
// may never be. The file must exist.
QIcon LazyFileIcon(const QString& path);
