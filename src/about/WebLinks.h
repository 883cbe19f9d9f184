// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// The Web menu: the home page, the other-products page and a support mail, handed to the
// desktop's default browser or mail program. When the desktop has none, the player is told
// so in a box that shows the address to copy.

// Opens an address; false when nothing on the desktop could.
using UrlOpener = std::function<bool(const QUrl&)>;

// Replaces the desktop's handler, so tests can see what would be opened; an empty opener
// restores the desktop's.
void SetUrlOpener(UrlOpener opener);

// "mailto:" + SupportAddress + "?subject=Support: " + the application title; the subject
// stays English in every language.
QString SupportMailText();

// owner is the window a box about a failure belongs to.
void OpenHomePage(QWidget* owner);
void OpenProductsPage(QWidget* owner);
void SendSupportMail(QWidget* owner);
