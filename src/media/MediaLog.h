// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Why a sound stayed silent; off unless QT_LOGGING_RULES turns "quadrel.media.debug" on.
Q_DECLARE_LOGGING_CATEGORY(MediaLog)
