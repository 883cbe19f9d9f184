// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebLinks.h"

#include "ProductInfo.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

UrlOpener& CurrentOpener()
{
    static UrlOpener opener;
    return opener;
}

// Nothing opened the address: the player gets it to copy, selectable in the box.
void ShowAddressToCopy(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), text,
        QMessageBox::Ok, owner);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

bool OpenAddress(const QString& address)
{
    // Tolerant parsing keeps the text as written; only what a valid address cannot carry
    // (the spaces of the subject) travels percent-encoded to the handler.
    const QUrl url(address, QUrl::TolerantMode);
    if (CurrentOpener())
        return CurrentOpener()(url);
    return QDesktopServices::openUrl(url);
}

void OpenPage(QWidget* owner, const QString& address)
{
    if (!OpenAddress(address)) {
        ShowAddressToCopy(
            owner, QStringLiteral("No web browser could be started. The address is:\n") + address);
    }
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

void OpenHomePage(QWidget* owner)
{
    OpenPage(owner, HomePageUrl);
}

void OpenProductsPage(QWidget* owner)
{
    OpenPage(owner, ProductsPageUrl);
}

void SendSupportMail(QWidget* owner)
{
    if (!OpenAddress(SupportMailText())) {
        ShowAddressToCopy(owner,
            QStringLiteral("No mail program could be started. Please write to:\n") + SupportAddress
                + QStringLiteral("\nSubject: Support: ")
                + QGuiApplication::applicationDisplayName());
    }
}
