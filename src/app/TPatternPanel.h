// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// A sunken panel filled with the skin, or with silver when there is none. The play area and
// the figure area are both pattern panels; the skin repeats from each panel's own top-left
// corner, so the two need not line up across the gap between them.
class TPatternPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPatternPanel(QWidget* parent = nullptr);

    static constexpr int BevelWidth = 1;
    static inline const QColor SolidColor { 192, 192, 192 };

    void SetSkin(const QPixmap& skin);
    void ClearSkin();
    bool HasSkin() const { return !Skin.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap Skin;
};
