#include "MediaLog.h"

Q_LOGGING_CATEGORY(MediaLog, "quadrel.media", QtWarningMsg)
