// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebLinks.h"

#include "ProductInfo.h"

#include <QCoreApplication>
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

QString SupportSubject()
{
    return QStringLiteral("Support: ") + QGuiApplication::applicationDisplayName();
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
        ShowAddressToCopy(owner,
            QCoreApplication::translate(
                "WebLinks", "No web browser could be started. The address is:\n%1")
                .arg(address));
    }
}

} // namespace

void SetUrlOpener(UrlOpener opener)
{
    CurrentOpener() = std::move(opener);
}

QString SupportMailText()
{
    return QStringLiteral("mailto:") + SupportAddress + QStringLiteral("?subject=")
        + SupportSubject();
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
        // The subject stays as the mail link writes it, so support mail is known by it.
        ShowAddressToCopy(owner,
            QCoreApplication::translate(
                "WebLinks", "No mail program could be started. Please write to:\n%1\nSubject: %2")
                .arg(SupportAddress, SupportSubject()));
    }
}
