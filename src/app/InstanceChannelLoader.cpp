// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceChannelLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>
#include <memory>

namespace {

// Only warnings show unless the category is enabled, so a candidate that is simply absent stays
// quiet.
Q_LOGGING_CATEGORY(InstanceLog, "quadrel.instance", QtWarningMsg)

std::unique_ptr<InstanceChannelFunctions> Load()
{
    // The candidates are tried in order, and the first that loads and has both entry points wins.
    for (const QString& candidate : InstanceChannelCandidates()) {
        // Destroying a QLibrary leaves the module loaded: the listener it made lives until
        // the game ends.
        QLibrary library(candidate);
        // Not finding the module in one place is normal, because only one of the build tree and
        // the install holds it, so this is only a debug line.
        if (!library.load()) {
            qCDebug(InstanceLog, "%s", qUtf8Printable(library.errorString()));
            continue;
        }
        auto functions = std::make_unique<InstanceChannelFunctions>();
        // The entry points are looked up by the names in InstanceChannelModule, and the module's
        // static_asserts hold them to these types.
        functions->Listen = reinterpret_cast<InstanceChannelModule::ListenFunction>(
            library.resolve(InstanceChannelModule::ListenEntry));
        functions->Send = reinterpret_cast<InstanceChannelModule::SendFunction>(
            library.resolve(InstanceChannelModule::SendEntry));
        // A module that lacks either entry point is passed over with a warning, and the next
        // candidate is tried.
        if (functions->Listen && functions->Send)
            return functions;
        qCWarning(InstanceLog, "%s lacks its entry points", qUtf8Printable(candidate));
    }
    qCWarning(InstanceLog, "no instance channel: later starts cannot reach this game");
    return nullptr;
}

} // namespace

QStringList InstanceChannelCandidates()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString fileName = QString::fromLatin1(InstanceChannelModule::FileName);
    // cleanPath folds the relative install folder into the program folder, so any ".." parts
    // resolve to a plain path.
    return {
        QDir(programFolder).filePath(fileName),
        QDir::cleanPath(programFolder + QLatin1Char('/')
            + QStringLiteral(QUADREL_INSTALL_MODULEDIR_RELATIVE) + QLatin1Char('/') + fileName),
    };
}

const InstanceChannelFunctions* LoadInstanceChannel()
{
    // A function-local static runs Load once, on the first call, with thread-safe initialisation;
    // later calls get the same pointer, including null.
    static const std::unique_ptr<InstanceChannelFunctions> functions = Load();
    return functions.get();
}
