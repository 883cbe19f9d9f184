// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The Web menu: the home page, the other-products page and a support mail, handed to the
// desktop's default browser or mail program. Whether a handler exists is not examined.

using UrlOpener = std::function<void(const QUrl&)>;

// Replaces the desktop's handler, so tests can see what would be opened; an empty opener
// restores the desktop's.
void SetUrlOpener(UrlOpener opener);

// "mailto:" + SupportAddress + "?subject=Support: " + the application title.
QString SupportMailText();

void OpenHomePage();
void OpenProductsPage();
void SendSupportMail();
