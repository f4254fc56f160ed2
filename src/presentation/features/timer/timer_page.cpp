#include "presentation/features/timer/timer_page.h"

#include "core/log.h"
#include "core/route/app_router.h"
#include "core/timer_source.h"
#include "di/service_locator.h"
#include "platform/window_manager.h"
#include "presentation/common/icon_button.h"
#include "presentation/common/scaled_box.h"
#include "presentation/common/transient_message.h"
#include "presentation/common/window_frame.h"
#include "presentation/features/timer/away_view.h"
#include "presentation/features/timer/model/delight_picker.h"
#include "presentation/features/timer/model/timer_cubit.h"
#include "presentation/features/timer/model/timer_summary_cubit.h"
#include "presentation/features/timer/timer_body.h"
#include "services/external_links.h"
#include "services/greeter.h"
#include "services/tray_service.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <exception>

namespace kibu {

namespace {

// Runs the share and shows "Link copied" only once the clipboard holds the address. The page
// may be gone by then; the pointer says so.
QCoro::Task<void> shareAndConfirm(ExternalLinks& links, QPointer<QWidget> page) {
    bool copied = false;
    try {
        copied = co_await links.shareSite();
    } catch (const std::exception& error) {
        logLine("TimerPage", QStringLiteral("share failed: ") + QString::fromUtf8(error.what()));
    }
    if (copied && page)
        TransientMessage::post(page.data(), QCoreApplication::translate("Timer", "Link copied"));
}

} // namespace

TimerPage::TimerPage(ServiceLocator& locator, QWidget* parent)
    : QWidget(parent)
    , locator_(locator)
    , timer_(locator.make<TimerCubit>())
    , summary_(locator.make<TimerSummaryCubit>()) {
    setAutoFillBackground(true);
    TimerSource& timers = locator.get<TimerSource>();

    TimerBodyActions actions{
        [this] { timer_->start(); },
        [this] { timer_->pause(); },
        [this] { timer_->resume(); },
        [this] { timer_->takeBreakNow(); },
        [this] { go(QStringLiteral("/step-away")); },
    };
    body_ = new TimerBody(timer_->state(), summary_->state(), std::move(actions),
                          locator.get<DelightPicker>(), timers);
    away_ = new AwayView(
        timer_->state(), [this] { timer_->endStepAway(); }, timers);

    // The body keeps its 320 column and shrinks as a whole when the window is smaller.
    auto* bodyHolder = new QWidget;
    auto* bodyColumn = new QVBoxLayout(bodyHolder);
    bodyColumn->setContentsMargins(20, 8, 20, 12);
    // Centred in the box when shrunk: the box lays its content out wider than the column.
    auto* centred = new QWidget;
    auto* centring = new QHBoxLayout(centred);
    centring->setContentsMargins(0, 0, 0, 0);
    centring->addStretch(1);
    centring->addWidget(body_);
    centring->addStretch(1);
    bodyColumn->addWidget(new FitBox(centred), 1);

    stack_ = new QStackedWidget;
    stack_->addWidget(bodyHolder);
    stack_->addWidget(away_);

    stats_ = new IconButton(IconButton::Icon::stats, QCoreApplication::translate("Timer", "Stats"));
    settings_ = new IconButton(IconButton::Icon::settings, QCoreApplication::translate("Timer", "Settings"));
    //: a button that opens a menu of more actions
    more_ = new IconButton(IconButton::Icon::more, QCoreApplication::translate("Timer", "More"));
    for (IconButton* button : {stats_, settings_, more_})
        button->setFocusPolicy(Qt::StrongFocus);
    connect(stats_, &IconButton::clicked, this, [this] { go(QStringLiteral("/stats")); });
    connect(settings_, &IconButton::clicked, this, [this] { go(QStringLiteral("/settings")); });

    menu_ = new QMenu(this);
    menu_->setAccessibleName(QCoreApplication::translate("Timer", "More"));
    connect(menu_->addAction(QCoreApplication::translate("Timer", "About Kibu")), &QAction::triggered, this,
            [this] { choose(MoreAction::about); });
    connect(menu_->addAction(QCoreApplication::translate("Timer", "Share")), &QAction::triggered, this,
            [this] { choose(MoreAction::share); });
    menu_->addSeparator();
    connect(menu_->addAction(QCoreApplication::translate("Timer", "Quit")), &QAction::triggered, this,
            [this] { choose(MoreAction::quit); });
    connect(more_, &IconButton::clicked, this, [this] {
        QToolTip::hideText();
        menu_->popup(more_->mapToGlobal(
            QPoint(more_->width() - menu_->sizeHint().width(), more_->height())));
    });

    frame_ = new WindowFrame(locator.get<WindowManager>(), QStringLiteral("Kibu"), stack_, {},
                             {stats_, settings_, more_});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);

    timerSubscription_ = timer_->stream().listen([this](const TimerState&) { render(); });
    summarySubscription_ = summary_->stream().listen([this](const TimerSummary&) { render(); });
    render();
}

TimerPage::~TimerPage() {
    timerSubscription_.cancel();
    summarySubscription_.cancel();
    timer_->close();
    summary_->close();
}

bool TimerPage::showsAwayView() const {
    return stack_->currentWidget() == away_;
}

void TimerPage::render() {
    // Off screen (the window put away) the countdown's seconds would only lay out labels no
    // one sees; showEvent renders the state it comes back to.
    if (shownOnce_ && !isVisible())
        return;
    const TimerState& state = timer_->state();
    const bool away = std::holds_alternative<TimerSteppedAway>(state);
    for (IconButton* button : {stats_, settings_, more_})
        button->setVisible(!away);
    if (std::holds_alternative<TimerIdle>(state))
        body_->setName(locator_.get<Greeter>().name());
    // The hidden body follows too, so that its character never plays a moment while away.
    body_->setSummary(summary_->state());
    body_->setState(state);
    if (away)
        away_->setState(state);
    stack_->setCurrentIndex(away ? 1 : 0);
}

void TimerPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown again after the window was hidden: the day may have moved on meanwhile.
    if (shownOnce_)
        summary_->refresh();
    shownOnce_ = true;
    render();
}

void TimerPage::go(const QString& path) {
    QToolTip::hideText();
    locator_.get<AppRouter>().go(path);
}

void TimerPage::choose(MoreAction action) {
    switch (action) {
    case MoreAction::about:
        go(QStringLiteral("/about"));
        break;
    case MoreAction::share:
        share();
        break;
    case MoreAction::quit:
        locator_.get<TrayService>().quit();
        break;
    }
}

void TimerPage::share() {
    shareAndConfirm(locator_.get<ExternalLinks>(), QPointer<QWidget>(this));
}

} // namespace kibu
