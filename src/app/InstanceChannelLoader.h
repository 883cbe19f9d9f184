// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "InstanceChannelModule.h"

#include <QString>

// The instance channel module's entry points, loaded on first use.
struct InstanceChannelFunctions {
    InstanceChannelModule::ListenFunction Listen = nullptr;
    InstanceChannelModule::SendFunction Send = nullptr;
};

// Null when the module is missing or lacks an entry point; the game then runs without being
// reachable by later starts. Safe to call from any thread.
const InstanceChannelFunctions* LoadInstanceChannel();

// Where the module is looked for: beside the program (the build tree), then in the installed
// library folder.
QStringList InstanceChannelCandidates();
