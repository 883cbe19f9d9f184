// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointerConfinement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

constexpr std::uint16_t GrabbedEvents
    = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;

} // namespace

// Watches the confined window and the application for anything that takes the player's
// attention elsewhere.
class PointerConfinement::Guard : public QObject {
public:
    explicit Guard(PointerConfinement& owner)
        : owner_(owner)
    {
        if (qGuiApp) {
            connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state != Qt::ApplicationActive)
                        owner_.Interrupt();
                });
        }
    }

    void Watch(QWindow* window)
    {
        if (window_ == window)
            return;
        if (window_)
            window_->removeEventFilter(this);
        window_ = window;
        if (window_)
            window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_) {
            switch (event->type()) {
            case QEvent::FocusOut:
            case QEvent::WindowBlocked:
            case QEvent::Hide:
                owner_.Interrupt();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    PointerConfinement& owner_;
    QPointer<QWindow> window_;
};

PointerConfinement::PointerConfinement()
    : guard_(std::make_unique<Guard>(*this))
{
}

PointerConfinement::~PointerConfinement()
{
    Release();
}

void PointerConfinement::SetInterruptedHandler(std::function<void()> handler)
{
    interrupted_ = std::move(handler);
}

void PointerConfinement::Interrupt()
{
    if (!confined_)
        return;
    Release();
    if (interrupted_)
        interrupted_();
}

void PointerConfinement::PrepareArea(QWidget* area)
{
    if (!area || area->internalWinId())
        return;
    area->setAttribute(Qt::WA_NativeWindow);
    // Made while its parent is shown, the area's window, and that of any sibling Qt makes
    // native with it, is placed where the widget lies in its parent instead of where it lies
    // in the window that holds the new one (Qt 6.4): shifted by the rows above, it would
    // take every press at the wrong place. Placed again, each lies over its widget.
    QWidget* holder = area->nativeParentWidget();
    QWidget* parent = area->parentWidget();
    if (!holder || !parent)
        return;
    for (QWidget* widget : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (QWindow* window = widget->windowHandle(); window && !widget->isWindow())
            window->setGeometry(QRect(widget->mapTo(holder, QPoint(0, 0)), widget->size()));
    }
}

bool PointerConfinement::Confine(QWidget* area)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection || !area || !area->isVisible())
        return false;
    // The area needs a window of its own to be a confinement target; its tiles stay
    // lightweight children, so hit-testing through their shapes is unchanged.
    PrepareArea(area);
    const auto areaWindow = static_cast<xcb_window_t>(area->winId());
    const auto topWindow = static_cast<xcb_window_t>(area->window()->winId());
    // The press that starts a drag already holds the pointer for the game, through the input
    // extension, and the server refuses a grab of another kind while that one lasts. Letting
    // it go first leaves the pointer to the confining grab that follows at once.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    const xcb_grab_pointer_cookie_t cookie
        = xcb_grab_pointer(connection, 1, topWindow, GrabbedEvents, XCB_GRAB_MODE_ASYNC,
            XCB_GRAB_MODE_ASYNC, areaWindow, XCB_NONE, XCB_CURRENT_TIME);
    std::unique_ptr<xcb_grab_pointer_reply_t, decltype(&std::free)> reply(
        xcb_grab_pointer_reply(connection, cookie, nullptr), &std::free);
    confined_ = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    if (confined_)
        guard_->Watch(area->window()->windowHandle());
    return confined_;
}

bool PointerConfinement::Release()
{
    if (!confined_)
        return true;
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return false;
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    confined_ = xcb_flush(connection) <= 0;
    return !confined_;
}
