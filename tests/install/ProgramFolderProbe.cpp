// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the folder in which the game looks for its data, as the game itself finds it. The
// installation test copies this beside an installed `quadrel` to see what that copy would find.
#include "ProgramPaths.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    std::puts(qPrintable(ProgramPaths::ProgramFolder()));
    return 0;
}
