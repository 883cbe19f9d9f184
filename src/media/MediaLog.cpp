// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaLog.h"

// With QtWarningMsg as the threshold, this category's debug and info messages are dropped by
// default.
Q_LOGGING_CATEGORY(MediaLog, "quadrel.media", QtWarningMsg)
