// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebLinks.h"

#include "ProductInfo.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace {

UrlOpener& CurrentOpener()
{
    static UrlOpener opener;
    return opener;
}

void OpenAddress(const QString& address)
{
    // Tolerant parsing keeps the text as written; only what a valid address cannot carry
    // (the spaces of the subject) travels percent-encoded to the handler.
    const QUrl url(address, QUrl::TolerantMode);
    if (CurrentOpener())
        CurrentOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

} // namespace

void SetUrlOpener(UrlOpener opener)
{
    CurrentOpener() = std::move(opener);
}

QString SupportMailText()
{
    return QStringLiteral("mailto:") + SupportAddress + QStringLiteral("?subject=Support: ")
        + QGuiApplication::applicationDisplayName();
}

void OpenHomePage()
{
    OpenAddress(HomePageUrl);
}

void OpenProductsPage()
{
    OpenAddress(ProductsPageUrl);
}

void SendSupportMail()
{
    OpenAddress(SupportMailText());
}
