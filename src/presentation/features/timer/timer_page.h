/*
 * Joins two view-models to a stack of two views. Both streams lead to render(), which reads the
 * current states, and showEvent() refreshes the summary when the page comes back on screen. The
 * locator must outlive the page, since buttons and menu choices look services up at the moment of
 * use.
 */
#pragma once

#include "core/stream.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QMenu;
class QStackedWidget;

namespace kibu {

class AwayView;
class IconButton;
class ServiceLocator;
class TimerBody;
class TimerCubit;
class TimerSummaryCubit;
class WindowFrame;

enum class MoreAction { about, share, quit };

// The popover's main page on "/": the timer's body, or the away view while the user has
// stepped away, in the window frame with the stats, settings and more buttons.
class TimerPage : public QWidget {
    Q_OBJECT
public:
    explicit TimerPage(ServiceLocator& locator, QWidget* parent = nullptr);
    ~TimerPage() override;

    TimerCubit& timer() const { return *timer_; }
    TimerSummaryCubit& summary() const { return *summary_; }
    WindowFrame* frame() const { return frame_; }
    TimerBody* body() const { return body_; }
    AwayView* awayView() const { return away_; }
    bool showsAwayView() const;
    IconButton* statsButton() const { return stats_; }
    IconButton* settingsButton() const { return settings_; }
    IconButton* moreButton() const { return more_; }
    QMenu* moreMenu() const { return menu_; }

    void choose(MoreAction action);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void go(const QString& path);
    void share();

    ServiceLocator& locator_;
    // Both view-models are closed in the destructor, after the subscriptions are cancelled, so
    // closing cannot call back into render().
    std::unique_ptr<TimerCubit> timer_;
    std::unique_ptr<TimerSummaryCubit> summary_;
    Subscription timerSubscription_;
    Subscription summarySubscription_;
    WindowFrame* frame_;
    QStackedWidget* stack_;
    TimerBody* body_;
    AwayView* away_;
    IconButton* stats_;
    IconButton* settings_;
    IconButton* more_;
    QMenu* menu_;
    // Until the first show, render() works on the invisible page too, so that it is filled before
    // it appears.
    bool shownOnce_ = false;
};

} // namespace kibu
