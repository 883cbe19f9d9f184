// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TAboutBox.h"

#include <QApplication>
#include <QList>

// The About boxes now on screen; there should never be more than one.
inline QList<TAboutBox*> VisibleAboutBoxes()
{
    QList<TAboutBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<TAboutBox*>(widget); box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}
