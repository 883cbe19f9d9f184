// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAboutBox.h"

#include "AverageCharSize.h"
#include "HoverLinkLabel.h"
#include "ProductInfo.h"
#include "WebLinks.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

constexpr int DialogPointSize = 9;
constexpr int TitlePointSize = 12;
const QColor CaptionColor(128, 0, 128);
// All positions below are counts of these quarters, turned into pixels by HorzUnits and VertUnits.
constexpr int QuartersPerCharacter = 4;

// In units of a quarter character: the rows and columns of the box.
constexpr int ClientHeightUnits = 57;
constexpr int IconPanelSideUnits = 36;
constexpr int IconPanelLeftUnits = 8;
constexpr int IconPanelTopUnits = 4;
constexpr int TitleTopUnits = 3;
constexpr int VersionTopUnits = 11;
constexpr int DateTopUnits = 16;
constexpr int CaptionLeftUnits = 9;
constexpr int AuthorTopUnits = 24;
constexpr int HomeTopUnits = 29;
constexpr int EMailTopUnits = 34;
constexpr int OkButtonWidthUnits = 50;
// The OK button is fifteen eighths of a character high.
constexpr int OkButtonHeightEighths = 15;
// With a character height of 16, the OK button is lround(15 * 16 / 8) = 30 pixels high.
constexpr double EighthsPerCharacter = 8.0;

// The program's own drawing, for when the application has no icon set.
const QString ProgramIconResource = QStringLiteral(":/icons/quadrel.svg");

// The standard large icon at the reference character height, scaled with the font.
constexpr int LargeIconSide = 32;
// A character height of 16 gives a 32-pixel icon, and a height of 20 gives lround(32 * 20 / 16) =
// 40.
constexpr double ReferenceCharacterHeight = 16.0;

// Points to the box on ShowAboutBox's stack while it runs and turns null once that box is
// destroyed.
QPointer<TAboutBox> AboutBoxHandle;

// Works on a copy, so the font passed in is left unchanged.
QFont WithPointSize(QFont font, int pointSize, bool bold)
{
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

void SetTextColor(QLabel* label, const QColor& color)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, color);
    label->setPalette(colours);
}

} // namespace

TAboutBox::TAboutBox(QWidget* owner, std::optional<QSize> characterSize)
    : QDialog(owner,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    const QFont dialogFont = WithPointSize(font(), DialogPointSize, false);
    setFont(dialogFont);
    // value_or takes its argument eagerly, so the dialog font is measured even when a character
    // size is given; only the chosen size is used.
    const QSize measured = characterSize.value_or(AverageCharSize(QFontMetrics(dialogFont)));
    CharacterWidth = measured.width();
    CharacterHeight = measured.height();

    const QString title = QGuiApplication::applicationDisplayName();
    setWindowTitle(tr("About %1").arg(title));
    // The height is fixed at 57 quarters: lround(57 * 16 / 4) = 228 pixels for a character height
    // of 16.
    const int clientHeight = VertUnits(ClientHeightUnits);

    IconPanel = new QFrame(this);
    IconPanel->setObjectName(QStringLiteral("IconPanel"));
    // A sunken line outside and a raised one inside: the etched frame of the icon.
    IconPanel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    IconPanel->setLineWidth(1);
    const int panelSide = HorzUnits(IconPanelSideUnits);
    IconPanel->setGeometry(
        HorzUnits(IconPanelLeftUnits), VertUnits(IconPanelTopUnits), panelSide, panelSide);

    IconImage = new QLabel(IconPanel);
    IconImage->setObjectName(QStringLiteral("IconImage"));
    IconImage->setAlignment(Qt::AlignCenter);
    // The image label fills the inside of the frame, so the centred picture sits in the middle of
    // the etched border.
    IconImage->setGeometry(IconPanel->contentsRect());
    const int iconSide
        = static_cast<int>(std::lround(LargeIconSide * CharacterHeight / ReferenceCharacterHeight));
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = QIcon(ProgramIconResource);
    // The pixmap is requested at the screen's pixel ratio, so the icon stays sharp on high-density
    // screens.
    IconImage->setPixmap(icon.pixmap(QSize(iconSide, iconSide), devicePixelRatioF()));

    TitleLabel = new QLabel(title, this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    TitleLabel->setFont(WithPointSize(dialogFont, TitlePointSize, true));
    SetTextColor(TitleLabel, CaptionColor);
    // The panel's left margin is repeated to its right: with a character width of 6 the panel
    // starts at 12 and is 54 wide, so the text column starts at 2 * 12 + 54 = 78.
    const int columnLeft = 2 * IconPanel->x() + IconPanel->width();
    PlaceLabel(TitleLabel, columnLeft, VertUnits(TitleTopUnits));
    // The width starts at the title's right edge and grows, through WidenTo, to the right edge of
    // the widest label placed after it.
    ClientWidth = TitleLabel->x() + TitleLabel->width();

    // tr translates the text that the header marked in the TAboutBox context, so the version is
    // shown in the player's language.
    VersionLabel = new QLabel(tr(ProductVersion.data()), this);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    VersionLabel->setFont(WithPointSize(dialogFont, DialogPointSize, true));
    PlaceLabel(VersionLabel, columnLeft, VertUnits(VersionTopUnits));
    WidenTo(VersionLabel);

    DateLabel = new QLabel(tr(ProductDate.data()), this);
    DateLabel->setObjectName(QStringLiteral("DateLabel"));
    // The date uses the version's bold font.
    DateLabel->setFont(VersionLabel->font());
    PlaceLabel(DateLabel, columnLeft, VertUnits(DateTopUnits));
    WidenTo(DateLabel);

    AuthorCaption = new QLabel(tr("Author :"), this);
    AuthorCaption->setObjectName(QStringLiteral("AuthorCaption"));
    SetTextColor(AuthorCaption, CaptionColor);
    const int captionLeft = HorzUnits(CaptionLeftUnits);
    PlaceLabel(AuthorCaption, captionLeft, VertUnits(AuthorTopUnits));

    AuthorLabel = new QLabel(ProductAuthor, this);
    AuthorLabel->setObjectName(QStringLiteral("AuthorLabel"));
    // Each value takes the top of its caption, so caption and value share one row.
    PlaceLabel(AuthorLabel, columnLeft, AuthorCaption->y());
    WidenTo(AuthorLabel);

    HomeCaption = new QLabel(tr("Home :"), this);
    HomeCaption->setObjectName(QStringLiteral("HomeCaption"));
    // Copying the caption's palette gives this caption the same purple.
    HomeCaption->setPalette(AuthorCaption->palette());
    PlaceLabel(HomeCaption, captionLeft, VertUnits(HomeTopUnits));

    HomeLink = new HoverLinkLabel(HomePageUrl, this);
    HomeLink->setObjectName(QStringLiteral("HomeLink"));
    // The box is the owner of any failure box that the link raises.
    connect(HomeLink, &HoverLinkLabel::clicked, this, [this] { OpenHomePage(this); });
    PlaceLabel(HomeLink, columnLeft, HomeCaption->y());
    WidenTo(HomeLink);

    EMailCaption = new QLabel(tr("EMail :"), this);
    EMailCaption->setObjectName(QStringLiteral("EMailCaption"));
    EMailCaption->setPalette(AuthorCaption->palette());
    PlaceLabel(EMailCaption, captionLeft, VertUnits(EMailTopUnits));

    EMailLink = new HoverLinkLabel(SupportAddress, this);
    EMailLink->setObjectName(QStringLiteral("EMailLink"));
    connect(EMailLink, &HoverLinkLabel::clicked, this, [this] { SendSupportMail(this); });
    PlaceLabel(EMailLink, columnLeft, EMailCaption->y());
    WidenTo(EMailLink);

    // The captions' indent again on the right, as the margin.
    ClientWidth += captionLeft;

    OkButton = new QPushButton(
        style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    // As the default button, OK is pressed by Enter.
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    const int buttonWidth = HorzUnits(OkButtonWidthUnits);
    const int buttonHeight = static_cast<int>(
        std::lround(OkButtonHeightEighths * CharacterHeight / EighthsPerCharacter));
    // The button is centred across the width and ends one character height above the bottom: with
    // a height of 228 and a button 30 high, its top is 228 - 30 - 16 = 182.
    OkButton->setGeometry((ClientWidth - buttonWidth) / 2,
        clientHeight - buttonHeight - CharacterHeight, buttonWidth, buttonHeight);

    // The size is fixed, so the box cannot be resized.
    setFixedSize(ClientWidth, clientHeight);
    // Centred on the primary screen's free area; without a screen the box stays where Qt places
    // it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// lround rounds halves away from zero: 9 quarters at a character width of 6 is 13.5, which becomes
// 14 pixels.
int TAboutBox::HorzUnits(int count) const
{
    return static_cast<int>(
        std::lround(count * CharacterWidth / static_cast<double>(QuartersPerCharacter)));
}

int TAboutBox::VertUnits(int count) const
{
    return static_cast<int>(
        std::lround(count * CharacterHeight / static_cast<double>(QuartersPerCharacter)));
}

void TAboutBox::PlaceLabel(QLabel* label, int left, int top)
{
    // The label is sized to its text before it is placed, so its right edge is final when WidenTo
    // reads it.
    label->adjustSize();
    label->move(left, top);
}

void TAboutBox::WidenTo(const QLabel* label)
{
    // The width only ever grows, so a short label never narrows the box.
    ClientWidth = std::max(ClientWidth, label->x() + label->width());
}

void ShowAboutBox(QWidget* owner)
{
    // The close is done as if by the close box, and processEvents then runs the events it queued
    // before the new box is built.
    if (AboutBoxHandle)
        AboutBoxHandle->close(); // as if its close box had been clicked
    QCoreApplication::processEvents();
    // The box lives on this stack frame, and exec blocks in its own event loop until the box is
    // closed.
    TAboutBox box(owner);
    AboutBoxHandle = &box;
    box.exec();
    // The handle follows the box: the guarded pointer clears itself when the box goes away,
    // also when exec() is left by an exception.
}
