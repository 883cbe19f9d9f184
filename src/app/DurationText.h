// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A duration as the game shows it, H:mm:ss: hours (not wrapped after a day), then minutes
// and seconds; the part below a second is dropped.
QString DurationText(qint64 milliseconds);
