// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusBarAccessible.h"

#include "StatusBarPanels.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <array>

namespace {

// One panel has no QObject of its own, so this interface is identified by the bar and the panel's
// index. It reads text and geometry from the bar each time it is asked.
class StatusPanelAccessible : public QAccessibleInterface {
public:
    StatusPanelAccessible(StatusBarPanels* bar, int panel)
        : Bar(bar)
        , Panel(panel)
    {
    }

    // The QPointer goes null when the bar is destroyed; from then on this reports invalid and each
    // query below returns an empty answer.
    bool isValid() const override { return !Bar.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Bar ? Bar->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override
    {
        return Bar ? QAccessible::queryAccessibleInterface(Bar.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (!Bar || kind != QAccessible::Name)
            return {};
        return Bar->PanelText(Panel);
    }
    void setText(QAccessible::Text, const QString&) override { }

    // PanelRect is in the bar's own coordinates, while accessibility wants screen coordinates, so
    // the top-left corner is mapped to global.
    QRect rect() const override
    {
        if (!Bar)
            return {};
        const QRect drawn = Bar->PanelRect(Panel);
        return QRect(Bar->mapToGlobal(drawn.topLeft()), drawn.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !Bar || !Bar->isVisible();
        return state;
    }

    int PanelIndex() const { return Panel; }

private:
    QPointer<StatusBarPanels> Bar;
    int Panel;
};

// Stands for the bar itself and creates its panel children lazily, the first time each one is
// asked for.
class StatusBarAccessible : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(StatusBarPanels* bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar)
    {
    }

    // The panels' interfaces belong to Qt's registry; they go with the bar's.
    ~StatusBarAccessible() override
    {
        for (const QAccessible::Id id : PanelIds)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return StatusBarPanels::PanelCount; }

    // The first request registers a new panel interface with Qt, which then owns it, and caches
    // its id. Later requests return that same interface. PanelIds is mutable because this is a
    // const method.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= StatusBarPanels::PanelCount)
            return nullptr;
        QAccessible::Id& id = PanelIds.at(static_cast<std::size_t>(index));
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new StatusPanelAccessible(static_cast<StatusBarPanels*>(widget()), index));
        return QAccessible::accessibleInterface(id);
    }

    // A zero id means the panel was never asked for, so it cannot be the child being looked up and
    // is skipped.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int index = 0; index < StatusBarPanels::PanelCount; ++index)
            if (PanelIds.at(static_cast<std::size_t>(index))
                && QAccessible::accessibleInterface(PanelIds.at(static_cast<std::size_t>(index)))
                    == child)
                return index;
        return -1;
    }

    // x and y are screen coordinates, compared with each panel's global rectangle, and the first
    // match wins. Calling child() creates any panel interface not made yet.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int index = 0; index < StatusBarPanels::PanelCount; ++index)
            if (QAccessibleInterface* panel = child(index); panel->rect().contains(x, y))
                return panel;
        return nullptr;
    }

private:
    mutable std::array<QAccessible::Id, StatusBarPanels::PanelCount> PanelIds {};
};

// Qt asks this for every object. Only a StatusBarPanels, checked by class name and then by cast,
// gets this interface; nullptr lets Qt use its default.
QAccessibleInterface* StatusBarFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(StatusBarPanels::staticMetaObject.className()))
        if (auto* bar = qobject_cast<StatusBarPanels*>(object))
            return new StatusBarAccessible(bar);
    return nullptr;
}

} // namespace

// The function-local static makes the factory install once per process, however many bars call
// this.
void InstallStatusBarAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(StatusBarFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
