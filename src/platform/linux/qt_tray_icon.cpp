#include "platform/linux/qt_tray_icon.h"

#include "platform/linux/hidden_window_release.h"
#include "platform/linux/tray_frame_icon.h"
#include "platform/linux/xembed_frame_painter.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <algorithm>
#include <functional>

namespace kibu {
namespace {

constexpr char kCheckEntry[] = "kibuCheckEntry";

// A checkable menu entry as screen readers need it: Qt 6.4 reads such an action as a plain menu
// item, without saying that it can be ticked.
class CheckEntryAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit CheckEntryAccessible(QAction* action)
        : action_(action) {}

    bool isValid() const override { return action_ && menu(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu() ? menu()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !action_)
            return {};
        return QString(action_->text()).remove(QLatin1Char('&'));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QMenu* m = menu();
        if (!m)
            return {};
        return m->actionGeometry(action_).translated(m->mapToGlobal(QPoint(0, 0)));
    }
    // Qt 6.4 has no role of a tickable menu entry, and does not pass on the checkable state of
    // a menu item: as a check box it is read with its state ("ticked", "not ticked").
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenu* m = menu();
        if (!action_ || !m) {
            s.invalid = true;
            return s;
        }
        s.invisible = !m->isVisible() || !action_->isVisible();
        s.disabled = !action_->isEnabled();
        s.focused = m->activeAction() == action_;
        s.focusable = true;
        s.checkable = true;
        s.checked = action_->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override {
        if (action_ && action_->isEnabled() && (name == toggleAction() || name == pressAction()))
            action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* menu() const {
        if (!action_)
            return nullptr;
        for (QObject* o : action_->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o))
                return m;
        return nullptr;
    }

    QPointer<QAction> action_;
};

QAccessibleInterface* checkEntryFactory(const QString&, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (action && action->property(kCheckEntry).toBool())
        return new CheckEntryAccessible(action);
    return nullptr;
}

} // namespace

QtTrayIcon::QtTrayIcon()
    : icon_(std::make_unique<QSystemTrayIcon>())
    , menu_(std::make_unique<QMenu>()) {
    // Screen readers announce the menu by this name.
    menu_->setTitle(QStringLiteral("Kibu"));
    menu_->setAccessibleName(QStringLiteral("Kibu"));
    new HiddenWindowRelease(*menu_);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(checkEntryFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    icon_->setContextMenu(menu_.get());
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        frames_ = std::make_unique<XEmbedFramePainter>(*icon_);
    connect(icon_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                const auto listeners = listeners_;
                for (TrayListener* listener : listeners) {
                    if (reason == QSystemTrayIcon::Trigger)
                        listener->onTrayIconMouseDown();
                    else if (reason == QSystemTrayIcon::Context)
                        listener->onTrayIconRightMouseDown();
                }
            });
}

QtTrayIcon::~QtTrayIcon() {
    // The icon first: it still points at the menu; the frame painter points at the icon.
    frames_.reset();
    icon_.reset();
    menu_.reset();
}

void QtTrayIcon::setIcon(const QString& assetPath) {
    if (destroyed_)
        return;
    if (assetPath == iconPath_ && icon_->isVisible())
        return;
    iconPath_ = assetPath;
    // Each frame is decoded once: the animation sets a frame four times a second.
    auto cached = icons_.find(assetPath);
    if (cached == icons_.end())
        cached = icons_.insert(assetPath, trayFrameIcon(QStringLiteral(":/") + assetPath));
    if (frames_ && icon_->isVisible() && frames_->show(assetPath, *cached))
        return;
    icon_->setIcon(*cached);
    if (!icon_->isVisible())
        icon_->show();
}

void QtTrayIcon::showMessage(const QString& title, const QString& text) {
    if (icon_)
        icon_->showMessage(title, text, QSystemTrayIcon::Warning, 20000);
}

void QtTrayIcon::setToolTip(const QString& text) {
    if (!destroyed_)
        icon_->setToolTip(text);
}

namespace {

// The menu already has the model's entries, in order and of the same kinds.
bool sameShape(const QMenu& menu, const TrayMenu& model) {
    const QList<QAction*> actions = menu.actions();
    if (actions.size() != qsizetype(model.size()))
        return false;
    for (std::size_t i = 0; i < model.size(); ++i) {
        const QAction* action = actions[qsizetype(i)];
        const TrayMenuItem& item = model[i];
        QMenu* sub = action->menu();
        switch (item.type) {
        case TrayMenuItem::Type::separator:
            if (!action->isSeparator())
                return false;
            break;
        case TrayMenuItem::Type::submenu:
            if (!sub || !sameShape(*sub, item.submenu))
                return false;
            break;
        case TrayMenuItem::Type::normal:
        case TrayMenuItem::Type::checkbox:
            if (action->isSeparator() || sub ||
                action->isCheckable() != (item.type == TrayMenuItem::Type::checkbox))
                return false;
            break;
        }
    }
    return true;
}

// Brings labels, states and keys up to date without touching the menu's structure, so that an
// open menu neither closes nor flickers.
void updateInPlace(QMenu& menu, const TrayMenu& model) {
    const QList<QAction*> actions = menu.actions();
    for (std::size_t i = 0; i < model.size(); ++i) {
        QAction* action = actions[qsizetype(i)];
        const TrayMenuItem& item = model[i];
        if (item.type == TrayMenuItem::Type::separator)
            continue;
        action->setText(item.label);
        action->setEnabled(!item.disabled);
        if (item.type == TrayMenuItem::Type::submenu) {
            action->menu()->setTitle(item.label);
            action->menu()->setAccessibleName(item.label);
            updateInPlace(*action->menu(), item.submenu);
            continue;
        }
        action->setData(item.key);
        if (item.type == TrayMenuItem::Type::checkbox)
            action->setChecked(item.checked);
    }
}

void build(QMenu& menu, const TrayMenu& model, const std::function<void(const QString&)>& onClick) {
    for (const TrayMenuItem& item : model) {
        switch (item.type) {
        case TrayMenuItem::Type::separator:
            menu.addSeparator();
            break;
        case TrayMenuItem::Type::submenu: {
            QMenu* sub = menu.addMenu(item.label);
            new HiddenWindowRelease(*sub);
            sub->setAccessibleName(item.label);
            sub->setEnabled(!item.disabled);
            build(*sub, item.submenu, onClick);
            break;
        }
        case TrayMenuItem::Type::normal:
        case TrayMenuItem::Type::checkbox: {
            QAction* action = menu.addAction(item.label);
            action->setEnabled(!item.disabled);
            action->setData(item.key);
            if (item.type == TrayMenuItem::Type::checkbox) {
                action->setCheckable(true);
                action->setChecked(item.checked);
                action->setProperty(kCheckEntry, true);
            }
            // The key is read at the click, so that an update in place may change it.
            QObject::connect(action, &QAction::triggered, &menu,
                             [onClick, action] { onClick(action->data().toString()); });
            break;
        }
        }
    }
}

} // namespace

void QtTrayIcon::fillMenu(QMenu& menu, const TrayMenu& model,
                          const std::function<void(const QString&)>& onClick) {
    if (!menu.actions().isEmpty() && sameShape(menu, model)) {
        updateInPlace(menu, model);
        return;
    }
    // clear() drops the actions but not the submenus that addMenu parented to the menu: they
    // would pile up with every rebuild.
    const QList<QMenu*> submenus = menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    menu.clear();
    for (QMenu* sub : submenus)
        sub->deleteLater();
    build(menu, model, onClick);
}

void QtTrayIcon::setContextMenu(const TrayMenu& model) {
    if (!destroyed_)
        fillMenu(*menu_, model, [this](const QString& key) { clicked(key); });
}

void QtTrayIcon::clicked(const QString& key) {
    // Handed on once Qt has finished delivering the click: a listener may rebuild the menu or
    // destroy the icon, which must not happen under the QAction that is still emitting.
    QMetaObject::invokeMethod(
        this,
        [this, key] {
            const auto listeners = listeners_;
            for (TrayListener* listener : listeners)
                listener->onTrayMenuItemClick(key);
        },
        Qt::QueuedConnection);
}

void QtTrayIcon::popUpContextMenu() {
    // The tray may already have opened it on the same press.
    if (!destroyed_ && !menu_->isVisible())
        menu_->popup(QCursor::pos());
}

std::optional<QRectF> QtTrayIcon::bounds() const {
    if (destroyed_)
        return std::nullopt;
    const QRect rect = icon_->geometry();
    if (rect.isEmpty())
        return std::nullopt;
    return QRectF(rect);
}

void QtTrayIcon::addListener(TrayListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void QtTrayIcon::removeListener(TrayListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void QtTrayIcon::destroy() {
    // The icon leaves the tray now; the objects themselves go with this one, since destroy may
    // be reached from a click that the menu is still delivering.
    destroyed_ = true;
    if (icon_)
        icon_->hide();
    if (menu_)
        menu_->hide();
}

} // namespace kibu
