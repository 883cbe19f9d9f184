// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// An underlined address in the About box: blue, purple while the mouse is over it, with the
// hand cursor; a click emits clicked().
class HoverLinkLabel : public QLabel {
    Q_OBJECT
public:
    static inline const QColor RestingColor { 0, 0, 255 };
    static inline const QColor HoverColor { 128, 0, 128 };

    explicit HoverLinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetTextColor(const QColor& color);

    bool PressedInside = false;
};
