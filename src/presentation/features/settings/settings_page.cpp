/*
 * Lays out the settings window: a sidebar of sections, an error line and the pane of the chosen
 * section. A click on an entry reaches selectPane(), which builds a new pane; the pane gives its
 * saves to run(), and a failure comes back to showError(). States published by the cubit go
 * through follow() to the pane on show. The page owns the cubit and takes the view down before it.
 * The sidebar classes paint themselves and present their entries to screen readers as tabs.
 */
#include "presentation/features/settings/settings_page.h"

#include "core/theme/app_css.h"
#include "presentation/common/reported_task.h"
#include "presentation/common/window_frame.h"
#include "presentation/features/settings/model/settings_cubit.h"
#include "presentation/features/settings/settings_panes.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kibu {
namespace {

constexpr int kSidebarWidth = 190;

QCoro::Task<void> settled(Completion completion) { co_await completion; }

void installSidebarAccessibility();

// The sidebar's column on the panel colour.
class Sidebar final : public QWidget {
public:
    explicit Sidebar(QWidget* parent = nullptr) : QWidget(parent) {
        installSidebarAccessibility();
        // As wide as its longest entry needs, never narrower than the design's column.
        setMinimumWidth(kSidebarWidth);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        setAccessibleName(QCoreApplication::translate("Settings", "Settings sections"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const AppPalette p = paletteOf(this);
        painter.fillRect(rect(), qcolor(p.panel));
        painter.fillRect(QRect(width() - 1, 0, 1, height()), qcolor(p.border));
    }
};

// Screen readers meet the sidebar as a tab list: each entry a tab, selected while its pane shows.
class SidebarAccessible final : public QAccessibleWidget {
public:
    explicit SidebarAccessible(QWidget* sidebar)
        : QAccessibleWidget(sidebar, QAccessible::PageTabList) {}
};

class SidebarEntryAccessible final : public QAccessibleWidget {
public:
    explicit SidebarEntryAccessible(SidebarEntry* entry)
        : QAccessibleWidget(entry, QAccessible::PageTab) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = entry()->isChecked();
        return s;
    }
    // Pressing is the first (default) action, as on a tab bar's tab.
    QStringList actionNames() const override {
        // Put in front of the inherited actions. doAction() answers to this same name and goes
        // through click(), so it takes the path of a mouse click.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            entry()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    SidebarEntry* entry() const { return static_cast<SidebarEntry*>(widget()); }
};

// Qt asks this for an object's accessible interface; null leaves other classes to other factories.
// Sidebar has no Q_OBJECT macro, so it is found with dynamic_cast, where SidebarEntry can use
// qobject_cast.
QAccessibleInterface* sidebarFactory(const QString&, QObject* object) {
    if (auto* entry = qobject_cast<SidebarEntry*>(object))
        return new SidebarEntryAccessible(entry);
    if (auto* sidebar = dynamic_cast<Sidebar*>(object))
        return new SidebarAccessible(sidebar);
    return nullptr;
}

void installSidebarAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(sidebarFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

// ---- SidebarEntry -----------------------------------------------------------------------------

SidebarEntry::SidebarEntry(const QString& label, QWidget* parent)
    : QAbstractButton(parent) {
    installSidebarAccessibility();
    setText(label);
    setCheckable(true);
    // Qt keeps one entry checked among those with the same parent, so the entries must all sit in
    // the one sidebar.
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label);
    setAttribute(Qt::WA_Hover);
}

QSize SidebarEntry::sizeHint() const {
    // Room for the label in its bold (selected) weight beside the entry's padding.
    const QFontMetrics bold(TextStyle{14, QFont::Bold}.font());
    // 22 is the text inset in paintEvent(), 14 left and 8 right, and 24 the sidebar's two margins
    // of 12. The floor is 190 - 24 = 166; a label 160 wide gives 160 + 22 + 2 = 184.
    return {std::max(kSidebarWidth - 24, bold.horizontalAdvance(text()) + 22 + 2), 40};
}

void SidebarEntry::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppPalette p = paletteOf(this);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(qcolor(p.surface));
        painter.drawRoundedRect(box, 10, 10);
    } else if (underMouse()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(qcolor(lerpArgb(p.panel, p.surface, 0.5)));
        painter.drawRoundedRect(box, 10, 10);
    }
    if (hasFocus() && keyboardFocus_) {
        painter.setPen(QPen(qcolor(fixed_colors::accentDeep), 2.0));
        painter.setBrush(Qt::NoBrush);
        // The pen of width 2 reaches one pixel to each side of its line, so the ring is moved in
        // by one to stay inside the entry; the radius drops from 10 to 9 with it.
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 9, 9);
    }
    painter.setFont(TextStyle{14, isChecked() ? QFont::Bold : QFont::Medium}.font());
    painter.setPen(qcolor(p.text));
    painter.drawText(rect().adjusted(14, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
}

void SidebarEntry::focusInEvent(QFocusEvent* event) {
    // A mouse press is left out, so a click draws no ring. OtherFocusReason is what setFocus()
    // uses when given no reason, so focus set that way from code does draw it.
    keyboardFocus_ = event->reason() == Qt::TabFocusReason ||
                     event->reason() == Qt::BacktabFocusReason ||
                     event->reason() == Qt::OtherFocusReason;
    update();
    QAbstractButton::focusInEvent(event);
}

void SidebarEntry::focusOutEvent(QFocusEvent* event) {
    keyboardFocus_ = false;
    update();
    QAbstractButton::focusOutEvent(event);
}

void SidebarEntry::enterEvent(QEnterEvent* event) {
    update();
    QAbstractButton::enterEvent(event);
}

void SidebarEntry::leaveEvent(QEvent* event) {
    update();
    QAbstractButton::leaveEvent(event);
}

// ---- SettingsView -----------------------------------------------------------------------------

SettingsView::SettingsView(SettingsCubit& cubit, std::optional<SettingsPane> pane, QWidget* parent)
    : QWidget(parent)
    , cubit_(cubit)
    , pane_(pane.value_or(SettingsPane::timer)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* sidebar = new Sidebar;
    auto* entries = new QVBoxLayout(sidebar);
    entries->setContentsMargins(12, 16, 12, 16);
    entries->setSpacing(4);
    for (const auto& [value, name] : kSettingsPaneNames) {
        auto* entry = new SidebarEntry(settingsPaneLabel(value));
        const SettingsPane p = value;
        connect(entry, &QAbstractButton::clicked, this, [this, p] { selectPane(p); });
        entries->addWidget(entry);
        // entry() and selectPane() use the pane's enum value as the index here, so
        // kSettingsPaneNames must list the panes in enum order, from 0 and without gaps.
        entries_.push_back(entry);
    }
    entries->addStretch(1);
    row->addWidget(sidebar);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    error_ = makeLabel(QString(), TextStyle::body());
    // The reason for a failure is shown as it stands, with no markup read from it.
    error_->setTextFormat(Qt::PlainText);
    error_->setWordWrap(true);
    error_->setVisible(false);
    error_->setContentsMargins(28, 12, 28, 0);
    right->addWidget(error_);
    scroll_ = new QScrollArea;
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setFocusPolicy(Qt::NoFocus);
    right->addWidget(scroll_, 1);
    row->addLayout(right, 1);

    subscription_ = cubit_.stream().listen([this](const SettingsLoaded&) { follow(); });
    // pane_ already has this value, but with no pane widget yet selectPane() still builds one. It
    // uses entries_ and scroll_, so it comes after both are set up.
    selectPane(pane_);
    // A failed correction of the stored launch-at-login flag is reported like any other.
    runReported(settled(cubit_.launchAtLoginSynced()), "SettingsView", QT_TRANSLATE_NOOP("Settings", "storing launch at login"), this,
        [this](const QString& error) { showError(QT_TRANSLATE_NOOP("Settings", "storing launch at login"), error); });
}

SettingsView::~SettingsView() = default;

SidebarEntry* SettingsView::entry(SettingsPane pane) const {
    return entries_[std::size_t(pane)];
}

void SettingsView::selectPane(SettingsPane pane) {
    // Choosing the pane already on show keeps its widget, and with it any text half typed.
    const bool changed = pane != pane_ || !paneWidget_;
    pane_ = pane;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const bool selected = i == std::size_t(pane);
        // After a click Qt has moved the check mark already; this branch serves calls from code,
        // such as the constructor's first one.
        if (entries_[i]->isChecked() != selected) {
            entries_[i]->setChecked(selected);
            QAccessible::State change;
            // In this event the state names what changed, not its new value, so it is true for an
            // entry losing the selection as well.
            change.selected = true;
            QAccessibleStateChangeEvent event(entries_[i], change);
            QAccessible::updateAccessibility(&event);
        }
        entries_[i]->update();
    }
    if (!changed)
        return;
    // A new pane starts from the stored settings: the old one's typed text and modes go.
    paneWidget_ = makeSettingsPane(pane, cubit_, cubit_.state(),
                                   [this](QCoro::Task<void> task, QString what) {
                                       run(std::move(task), std::move(what));
                                   });
    paneWidget_->setAccessibleName(settingsPaneLabel(pane));
    scroll_->setWidget(paneWidget_); // deletes the previous pane
}

void SettingsView::run(QCoro::Task<void> task, QString what) {
    runReported(std::move(task), "SettingsView", what, this,
                [this, what](const QString& error) { showError(what, error); });
}

// Shows and announces a failed operation. The English text in what is the key for its translation,
// so it must match a marked text exactly; with no match translate() gives it back in English. Both
// values go in with one arg() call, so a %1 inside the error text is left as it is.
void SettingsView::showError(const QString& what, const QString& error) {
    const AppPalette p = paletteOf(this);
    error_->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(cssColor(p.text)));
    // `what` stays English for the log; it is one of the QT_TRANSLATE_NOOP texts.
    //: %1 is what failed, e.g. "saving the break mode"; %2 the reason
    error_->setText(QCoreApplication::translate("Settings", "Kibu could not finish %1: %2")
                        .arg(QCoreApplication::translate("Settings", what.toUtf8().constData()), error));
    // Set before the alert is sent, so that a screen reader finds the new message.
    error_->setAccessibleName(error_->text());
    error_->setVisible(true);
    QAccessibleEvent alert(error_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// Runs for each state the cubit's stream delivers. A failing step publishes none, so its message
// stays until a later state arrives.
void SettingsView::follow() {
    // A saved change clears an earlier failure.
    error_->setVisible(false);
    if (paneWidget_)
        paneWidget_->show(cubit_.state());
}

// ---- SettingsPage -----------------------------------------------------------------------------

SettingsPage::SettingsPage(std::unique_ptr<SettingsCubit> cubit, std::optional<SettingsPane> pane,
                           WindowManager& windowManager, std::function<void()> onBack,
                           QWidget* parent)
    : QWidget(parent)
    , cubit_(std::move(cubit)) {
    setAutoFillBackground(true);
    view_ = new SettingsView(*cubit_, pane);
    auto* frame = new WindowFrame(windowManager, QCoreApplication::translate("Settings", "Settings"), view_, std::move(onBack));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(frame);
}

// The view is deleted by hand because it refers to the cubit: left to Qt, child widgets go in the
// QWidget destructor, after cubit_ has been destroyed.
SettingsPage::~SettingsPage() {
    // The view stops following before the cubit closes.
    delete view_;
    view_ = nullptr;
    // The cubit's destructor calls close() again, so close() has to bear a second call.
    cubit_->close();
}

} // namespace kibu
