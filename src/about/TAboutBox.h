// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QSize>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class HoverLinkLabel;

// The About box, built in code: the application's icon and title, version, date, author and
// two live links. Positions are in quarters of the average character size of the box's font,
// so the box scales with the desktop's font.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // characterSize replaces the measured average character (for checking the layout with a
    // known character size); by default the box's own font is measured.
    explicit TAboutBox(QWidget* owner = nullptr, std::optional<QSize> characterSize = std::nullopt);

private:
    int HorzUnits(int count) const;
    int VertUnits(int count) const;
    void PlaceLabel(QLabel* label, int left, int top);
    void WidenTo(const QLabel* label);

    int CharacterWidth = 0;
    int CharacterHeight = 0;
    int ClientWidth = 0;
    QLabel* TitleLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* DateLabel = nullptr;
    QLabel* AuthorCaption = nullptr;
    QLabel* AuthorLabel = nullptr;
    QLabel* HomeCaption = nullptr;
    HoverLinkLabel* HomeLink = nullptr;
    QLabel* EMailCaption = nullptr;
    HoverLinkLabel* EMailLink = nullptr;
    QFrame* IconPanel = nullptr;
    QLabel* IconImage = nullptr;
    QPushButton* OkButton = nullptr;
};

// Shows the About box modally and returns when it is closed. A box that is already open is
// closed first, so there is never more than one. The box belongs to owner, the main window,
// so it has no task-bar entry of its own.
void ShowAboutBox(QWidget* owner);
