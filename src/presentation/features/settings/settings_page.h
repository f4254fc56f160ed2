#pragma once

#include "core/enums/settings_pane.h"
#include "core/stream.h"

#include <QAbstractButton>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;

namespace kibu {

class SettingsCubit;
class SettingsPaneWidget;
class WindowManager;

// A sidebar entry: the pane's label on a rounded background, surface-filled when selected.
class SidebarEntry final : public QAbstractButton {
    Q_OBJECT
public:
    SidebarEntry(const QString& label, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool keyboardFocus_ = false;
};

// The sidebar of six panes and the selected pane in a scrolling area. Every control calls one
// operation of the cubit; a failed operation shows its error above the pane.
class SettingsView final : public QWidget {
    Q_OBJECT
public:
    SettingsView(SettingsCubit& cubit, std::optional<SettingsPane> pane, QWidget* parent = nullptr);
    ~SettingsView() override;

    SettingsPane pane() const { return pane_; }
    void selectPane(SettingsPane pane);
    SettingsPaneWidget* paneWidget() const { return paneWidget_; }
    SidebarEntry* entry(SettingsPane pane) const;
    QLabel* errorLabel() const { return error_; }
    // Shows an operation's failure above the pane until the next change is saved.
    void showError(const QString& what, const QString& error);

private:
    void run(QCoro::Task<void> task, QString what);
    void follow();

    SettingsCubit& cubit_;
    SettingsPane pane_;
    std::vector<SidebarEntry*> entries_;
    QLabel* error_;
    QScrollArea* scroll_;
    SettingsPaneWidget* paneWidget_ = nullptr;
    Subscription subscription_;
};

// The route's screen: a fresh cubit from the registry, the window frame titled "Settings" with
// a back button to the timer, and the view.
class SettingsPage final : public QWidget {
    Q_OBJECT
public:
    SettingsPage(std::unique_ptr<SettingsCubit> cubit, std::optional<SettingsPane> pane,
                 WindowManager& windowManager, std::function<void()> onBack,
                 QWidget* parent = nullptr);
    ~SettingsPage() override;

    SettingsView* view() const { return view_; }
    SettingsCubit& cubit() const { return *cubit_; }

private:
    std::unique_ptr<SettingsCubit> cubit_;
    SettingsView* view_;
};

} // namespace kibu
