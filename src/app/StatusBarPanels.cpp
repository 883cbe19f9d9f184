// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusBarPanels.h"

#include "StatusBarAccessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTextOption>

namespace {

// Added to the measured text width to make room for the frame, the indent and a little slack.
constexpr int PanelTextMargin = 12;
// Tab stops every this many average characters; measuring and drawing both use it, so widths match
// what is painted.
constexpr int TabStopCharacters = 8;
// Room between two panels, and between a panel's frame and its text.
constexpr int PanelGap = 2;
constexpr int TextIndent = 4;
// Space above the panels, as the bar's top edge.
constexpr int TopMargin = 2;

} // namespace

// lastIndexOf gives -1 when there is no '/', so mid(0) returns the whole name; "dir/name" gives
// "name".
QString FileNamePart(const QString& name)
{
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

// figureIndex is 0-based and shown 1-based: index 0 reads "Current Figure: 1".
std::array<QString, 4> StatusPanelTexts(
    int figureIndex, int figureCount, const QString& puzzleName, const QString& gameName)
{
    return {
        QCoreApplication::translate("StatusBarPanels", "Current Figure: %1").arg(figureIndex + 1),
        QCoreApplication::translate("StatusBarPanels", "Figures: %1").arg(figureCount),
        QCoreApplication::translate("StatusBarPanels", "Puzzle: %1").arg(FileNamePart(puzzleName)),
        QCoreApplication::translate("StatusBarPanels", "Game: %1").arg(FileNamePart(gameName)),
    };
}

StatusBarPanels::StatusBarPanels(QWidget* parent)
    : QStatusBar(parent)
{
    InstallStatusBarAccessibility();
    setSizeGripEnabled(false);
    // The bar is at least BarHeight (20) pixels tall, more for a big font: an 18-pixel font gives
    // 18 + 2*2 + 2 = 24.
    setFixedHeight(std::max(BarHeight, fontMetrics().height() + 2 * TopMargin + 2));
}

// With an average character width of 7, tab stops fall every 56 pixels; text that measures 100
// pixels gives 112.
int StatusBarPanels::StatusTextWidth(const QString& text, const QFontMetrics& metrics)
{
    const int tabStops = TabStopCharacters * metrics.averageCharWidth();
    return metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, text, tabStops).width()
        + PanelTextMargin;
}

// Identical text returns at once, so a refresh that changes nothing repaints nothing. The old
// rectangle is repainted, screen readers are told which child's name changed, and then the width
// is adjusted.
void StatusBarPanels::ShowPanelText(int panel, const QString& text)
{
    Panel& shown = Panels.at(panel);
    if (shown.Text == text)
        return;
    shown.Text = text;
    update(PanelRect(panel));
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    changed.setChild(panel);
    QAccessible::updateAccessibility(&changed);
    SetPanelWidth(panel, StatusTextWidth(text, fontMetrics()));
}

// Only the width changes, and the panel's left edge stays put. Repainting from that edge to the
// bar's right end covers this panel and every later one that shifts.
void StatusBarPanels::SetPanelWidth(int panel, int width)
{
    if (Panels.at(panel).Width == width)
        return;
    Panels.at(panel).Width = width;
    // Every panel from here to the right end moves.
    const QRect moved = PanelRect(panel);
    update(QRect(moved.left(), 0, this->width() - moved.left(), height()));
}

// A panel's left edge is the sum of the earlier widths, and the last panel takes whatever is left.
// With widths 50, 60 and 70 on a 400-pixel bar, the last panel starts at 180 and is 220 wide. It
// is clamped to 0 when the earlier panels overflow the bar.
QRect StatusBarPanels::PanelRect(int panel) const
{
    int left = 0;
    for (int earlier = 0; earlier < panel; ++earlier)
        left += Panels.at(earlier).Width;
    const bool last = panel == PanelCount - 1;
    const int panelWidth = last ? std::max(0, width() - left) : Panels.at(panel).Width;
    return QRect(left, TopMargin, panelWidth, height() - TopMargin);
}

QSize StatusBarPanels::sizeHint() const
{
    // Four panels at their initial 50 pixels: 200 wide.
    return QSize(PanelCount * InitialPanelWidth, height());
}

QSize StatusBarPanels::minimumSizeHint() const
{
    // A zero minimum width keeps the bar from forcing the window wider; the panels are then
    // clipped.
    return QSize(0, height());
}

void StatusBarPanels::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    for (int panel = 0; panel < PanelCount; ++panel) {
        const QRect whole = PanelRect(panel);
        // Panels outside the exposed rectangle are skipped; only the background was filled there.
        if (!whole.intersects(event->rect()))
            continue;
        const bool last = panel == PanelCount - 1;
        // Every panel but the last gives up PanelGap pixels on its right as the gap to the next.
        // The extra -1 is there because QRect's right and bottom are inclusive, which keeps the
        // frame lines inside the panel.
        const QRect framed = whole.adjusted(0, 0, last ? -1 : -PanelGap - 1, -1);
        painter.setPen(shadow);
        // Dark on top and left, light on bottom and right: a sunken frame.
        painter.drawLine(framed.topLeft(), framed.topRight());
        painter.drawLine(framed.topLeft(), framed.bottomLeft());
        painter.setPen(highlight);
        painter.drawLine(framed.bottomLeft(), framed.bottomRight());
        painter.drawLine(framed.topRight(), framed.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect textArea = framed.adjusted(TextIndent, 1, -1, -1);
        // Clipped to the inside of the frame, so long text cannot paint over the frame or the next
        // panel.
        painter.setClipRect(framed.adjusted(1, 1, -1, -1));
        QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
        layout.setWrapMode(QTextOption::NoWrap);
        layout.setTabStopDistance(TabStopCharacters * fontMetrics().averageCharWidth());
        painter.drawText(QRectF(textArea), Panels.at(panel).Text, layout);
        // Clipping is switched off so the next panel's frame lines are not cut to this panel's
        // rectangle.
        painter.setClipping(false);
    }
}

void StatusBarPanels::changeEvent(QEvent* event)
{
    QStatusBar::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    // Empty panels keep their current width, such as the initial 50; only panels with text are
    // measured again with the new font.
    for (int panel = 0; panel < PanelCount; ++panel) {
        if (!Panels.at(panel).Text.isEmpty())
            SetPanelWidth(panel, StatusTextWidth(Panels.at(panel).Text, fontMetrics()));
    }
    // Repaints the whole bar, because the glyphs change even where no width did.
    update();
}
