// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpBrowser.h"

#include "FileError.h"
#include "FileIo.h"

#include <QFile>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Far beyond any help book; a larger page would only freeze the viewer.
constexpr std::size_t MaxHelpPageSize = std::size_t { 16 } << 20;

} // namespace

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // A relative name (a picture of the page) lies beside the page shown.
    const QUrl address = name.isRelative() ? source().resolved(name) : name;
    if (!address.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    std::vector<std::uint8_t> bytes;
    try {
        bytes = quadrel::ReadWholeFile(
            QFile::encodeName(address.toLocalFile()).toStdString(), MaxHelpPageSize);
    } catch (const quadrel::FileError&) {
        return {};
    }
    return QByteArray(
        reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}
