// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the folder in which the game looks for its data, as the game itself finds it, and on
// a second line whether it can load its channel to later starts ("channel" or "no channel").
// The installation tests copy this beside an installed `quadrel` to see what that copy finds.
#include "InstanceChannelLoader.h"
#include "ProgramPaths.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    std::puts(qPrintable(ProgramPaths::ProgramFolder()));
    std::puts(LoadInstanceChannel() ? "channel" : "no channel");
    return 0;
}
