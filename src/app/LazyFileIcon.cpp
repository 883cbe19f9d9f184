// SPDX-License-Identifier: GPL-3.0-or-later
#include "LazyFileIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <optional>

namespace {

// Hands every request to an icon read from the file on first use, asking it at a device pixel
// ratio of 1 so that it answers in pixels, as an engine must.
class LazyFileIconEngine final : public QIconEngine {
public:
    explicit LazyFileIconEngine(QString path)
        : path_(std::move(path))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio()
                                              : qGuiApp->devicePixelRatio();
        painter->drawPixmap(rect, Loaded().pixmap(rect.size(), ratio, mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().availableSizes(mode, state);
    }

    QIconEngine* clone() const override { return new LazyFileIconEngine(*this); }
    QString key() const override { return QStringLiteral("LazyFileIconEngine"); }
    bool isNull() override { return false; }

private:
    const QIcon& Loaded()
    {
        if (!loaded_)
            loaded_ = QIcon(path_);
        return *loaded_;
    }

    QString path_;
    std::optional<QIcon> loaded_;
};

} // namespace

QIcon LazyFileIcon(const QString& path)
{
    return QIcon(new LazyFileIconEngine(path));
}
