// SPDX-License-Identifier: GPL-3.0-or-later
#include "DurationText.h"

#include <algorithm>

QString DurationText(qint64 milliseconds)
{
    constexpr qint64 MillisecondsPerSecond = 1000;
    constexpr qint64 SecondsPerMinute = 60;
    constexpr qint64 SecondsPerHour = 3600;
    // Negative input shows as 0:00:00. Example: 3725999 ms gives 3725 s, which is 1 hour, 2
    // minutes and 5 seconds, shown as 1:02:05. Hours get no padding.
    const qint64 seconds = std::max<qint64>(milliseconds, 0) / MillisecondsPerSecond;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / SecondsPerHour)
        .arg(seconds % SecondsPerHour / SecondsPerMinute, 2, 10, QLatin1Char('0'))
        .arg(seconds % SecondsPerMinute, 2, 10, QLatin1Char('0'));
}
