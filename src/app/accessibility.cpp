#include "accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cassert>

namespace {

// The properties that mark a control left out of the accessible tree, and a widget whose
// children are filtered so, with the role it has (a window's a frame).
constexpr char HiddenProperty[] = "morvanelHiddenFromScreenReaders";
constexpr char RoleProperty[] = "morvanelAccessibleRole";

bool IsHidden(const QWidget* control) {
    return control->property(HiddenProperty).toBool();
}

// A widget that holds controls, in the role it was given (a plain QWidget is a "filler" to a
// screen reader), whose children are the controls not hidden from it.
class ContainerInterface final : public QAccessibleWidget {
public:
    ContainerInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shownChildren();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
        return int(shownChildren().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> shownChildren() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            if (control && !control->isWindow() && !IsHidden(control)) shown << control;
        }
        return shown;
    }
};

// A screen reader learns of the active window when it becomes active. A window activated
// while the accessibility bridge was still starting was never told of; once the bridge is up,
// it is told again (a screen reader ignores the news of a window it already knows as active).
class ActiveWindowRetold final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (!active) return;
        // The bridge registers the program with the screen reader after it tells its observers.
        QTimer::singleShot(0, [] {
            QWidget* window = QApplication::activeWindow();
            if (!window || !window->property(RoleProperty).isValid()) return;
            QAccessible::State activated;
            activated.active = true;
            QAccessibleStateChangeEvent event(window, activated);
            QAccessible::updateAccessibility(&event);
        });
    }
};

QAccessibleInterface* ContainerFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QVariant role = widget->property(RoleProperty);
    return role.isValid() ? new ContainerInterface(widget, QAccessible::Role(role.toInt()))
                          : nullptr;
}

void FilterChildren(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(ContainerFactory);
        static ActiveWindowRetold retold;
        QAccessible::installActivationObserver(&retold);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(RoleProperty, int(role));
}

} // namespace

void ShowAsFrame(QWidget* window) {
    assert(window->isWindow());
    FilterChildren(window, QAccessible::Window);
}

void ShowAsGroup(QWidget* group) {
    FilterChildren(group, QAccessible::Grouping);
}

void HideFromScreenReaders(QWidget* control) {
    control->setProperty(HiddenProperty, true);
}
