// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>
#include <QString>
#include <array>

class QFontMetrics;

// What follows the last path separator; a name without one (New Game, Default Puzzle) whole.
QString FileNamePart(const QString& name);

// The four panel texts for the current figure (0-based), the figure count and the two names.
std::array<QString, 4> StatusPanelTexts(
    int figureIndex, int figureCount, const QString& puzzleName, const QString& gameName);

// The status bar's four panels: current figure, figure count, puzzle and game. Each panel is as
// wide as its text plus a margin; the last one reaches to the right end of the bar. Texts and
// widths are applied only when they change, so an unchanged refresh repaints nothing.
class StatusBarPanels : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 4;
    static constexpr int InitialPanelWidth = 50;
    static constexpr int BarHeight = 20;

    explicit StatusBarPanels(QWidget* parent = nullptr);

    // The width a panel needs for text: the text measured on one line with tabs expanded
    // (a tab stop every eight average characters), plus 12 pixels for frame and margins.
    static int StatusTextWidth(const QString& text, const QFontMetrics& metrics);

    // Gives a panel its text and, when the text changed, the width it needs.
    void ShowPanelText(int panel, const QString& text);

    QString PanelText(int panel) const { return Panels.at(panel).Text; }
    int PanelWidth(int panel) const { return Panels.at(panel).Width; }
    // Where the panel is drawn, the gap to the next panel included.
    QRect PanelRect(int panel) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Panel {
        QString Text;
        int Width = InitialPanelWidth;
    };
    void SetPanelWidth(int panel, int width);

    std::array<Panel, PanelCount> Panels;
};
