#include "presentation/common/accessibility.h"

#include "presentation/common/option_card.h"
#include "presentation/common/pill_chip.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

namespace kibu {

namespace {

constexpr char kRoleProperty[] = "kibuAccessibleRole";

bool isChecked(const QWidget* widget) {
    if (auto* chip = qobject_cast<const PillChip*>(widget))
        return chip->isSelected();
    if (auto* card = qobject_cast<const OptionCard*>(widget))
        return card->isSelected();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->isChecked();
    return false;
}

// A control in the role given, with check state and a press action where it has them.
class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (checkable()) {
            s.checkable = true;
            s.checked = isChecked(widget());
        }
        return s;
    }

    QString text(QAccessible::Text t) const override {
        QString own = QAccessibleWidget::text(t);
        // Qt falls back to the tooltip for the description; where that only repeats the name
        // (an icon button), a screen reader would say it twice.
        if (t == QAccessible::Description && !own.isEmpty() &&
            widget()->accessibleDescription().isEmpty() && own == text(QAccessible::Name))
            return QString();
        if (!own.isEmpty())
            return own;
        if (auto* card = qobject_cast<OptionCard*>(widget())) {
            if (t == QAccessible::Name)
                return card->titleLabel()->text();
            if (t == QAccessible::Description)
                return card->descriptionLabel()->text();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget());
            button && t == QAccessible::Name)
            return button->text();
        return own;
    }

    // A card or a button reads as one thing; its labels are in its name and description.
    int childCount() const override { return pressable() ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        return pressable() ? nullptr : QAccessibleWidget::child(index);
    }

    QStringList actionNames() const override {
        if (!pressable())
            return QAccessibleWidget::actionNames();
        return {checkable() && role() != QAccessible::RadioButton ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!pressable() || !widget()->isEnabled() || !actionNames().contains(name)) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget())) {
            button->click();
        } else {
            // An option card answers Space like a click.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier,
                              QStringLiteral(" "));
            QApplication::sendEvent(widget(), &press);
            QApplication::sendEvent(widget(), &release);
        }
    }

private:
    bool pressable() const {
        return qobject_cast<QAbstractButton*>(widget()) || qobject_cast<OptionCard*>(widget());
    }
    bool checkable() const {
        return role() == QAccessible::RadioButton || role() == QAccessible::CheckBox ||
               qobject_cast<OptionCard*>(widget()) ||
               (qobject_cast<QAbstractButton*>(widget()) &&
                static_cast<QAbstractButton*>(widget())->isCheckable());
    }
};

QAccessibleInterface* roleFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoleAccessible(widget, QAccessible::Role(role.toInt()));
}

// Sets keyboardFocus on buttons and sliders as focus comes and goes.
class KeyboardFocusMarker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QAbstractSlider*>(widget))
            return false;
        bool keyboard = false;
        if (type == QEvent::KeyPress) {
            // Tab on the only control of a window keeps the focus where it is, so no focus
            // event comes; the user is on the keyboard all the same and looks for the ring.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key != Qt::Key_Tab && key != Qt::Key_Backtab) || !widget->hasFocus())
                return false;
            keyboard = true;
        } else {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            keyboard = type == QEvent::FocusIn &&
                       (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                        reason == Qt::ShortcutFocusReason);
        }
        if (widget->property("keyboardFocus").toBool() != keyboard) {
            widget->setProperty("keyboardFocus", keyboard);
            widget->style()->unpolish(widget);
            widget->style()->polish(widget);
            widget->update();
        }
        return false;
    }
};

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kRoleProperty, int(role));
    // Qt caches one interface per object, and a button's own constructor (setText, setChecked)
    // may already have made the stock one while accessibility is on: replace it with ours.
    if (QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(widget);
        cached && !dynamic_cast<RoleAccessible*>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

void installKeyboardFocusMarker() {
    static KeyboardFocusMarker* marker = nullptr;
    if (marker || !qApp)
        return;
    marker = new KeyboardFocusMarker(qApp);
    qApp->installEventFilter(marker);
}

} // namespace kibu
