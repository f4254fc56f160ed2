#include "presentation/features/break_session/break_session_page.h"

#include "core/clock.h"
#include "core/theme/custom_colors.h"
#include "presentation/common/icons.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/common/scaled_box.h"
#include "presentation/features/break_session/break_widgets.h"
#include "presentation/features/break_session/exercise_view.h"
#include "presentation/features/break_session/model/break_session_cubit.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kibu {
namespace {

// The canvas under the state's view: the scenery, in the palette's panel colour.
class SceneryCanvas : public QWidget {
public:
    SceneryCanvas() { setAttribute(Qt::WA_StyledBackground, false); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const AppPalette palette = paletteOf(this);
        p.fillRect(rect(), qcolor(palette.background));
        paintScenery(p, size(), qcolor(palette.panel));
    }
};

// The celebration: confetti over the whole view and, in front, a column centred inside the
// exercise view's margins (clear of the ground band), shrunk to fit when needed, never enlarged.
// Like the exercise canvas it is placed by hand and laid out again at a factor, so that it sets
// no minimum size on the screen and its button stays in the keyboard chain. The chips and the
// button keep their size.
class CompletedView : public QWidget {
public:
    CompletedView(const BreakSessionCompleted& s, const QString& headline,
                  const std::function<void()>& continueWork);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOutAt(double scale);

    Confetti* confetti_;
    QWidget* column_;
    PixelCharacter* character_;
    QLabel* title_;
    QSpacerItem* gaps_[3];
};

CompletedView::CompletedView(const BreakSessionCompleted& s, const QString& headline,
                             const std::function<void()>& continueWork) {
    confetti_ = new Confetti(this);
    auto* column = new QWidget(this);
    column_ = column;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    character_ = new PixelCharacter(SpriteAnimation::celebrating, 240);
    layout->addWidget(character_, 0, Qt::AlignHCenter);
    gaps_[0] = new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addSpacerItem(gaps_[0]);
    auto* title = makeLabel(headline, {44, QFont::Bold});
    title->setAlignment(Qt::AlignCenter);
    title_ = title;
    layout->addWidget(title);
    gaps_[1] = new QSpacerItem(0, 18, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addSpacerItem(gaps_[1]);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(12);
    chips->addStretch(1);
    const AppPalette palette = paletteOf(this);
    auto* done = makeLabel(
        //: %n is the number of exercises done, %1 the break's length as minutes:seconds (5:00).
        //: English: "%n exercises · %1" for every count
        QCoreApplication::translate("Break", "%n exercises · %1", nullptr, s.exercisesDone)
            .arg(breakClock(s.breakLength)),
        TextStyle::label());
    chips->addWidget(new Chip(done, qcolor(palette.surface), qcolor(palette.border)));
    auto* streak = new QWidget;
    auto* streakRow = new QHBoxLayout(streak);
    streakRow->setContentsMargins(0, 0, 0, 0);
    streakRow->setSpacing(6);
    auto* flame = new QLabel;
    flame->setPixmap(iconPixmap(Icon::flame, 16, qcolor(fixed_colors::onAccent), 2.0));
    flame->setFixedSize(16, 16);
    streakRow->addWidget(flame);
    //: Days in a row with a break taken. English: "%n day streak" for every count
    const QString streakText =
        QCoreApplication::translate("Break", "%n day streak", nullptr, s.streak);
    auto* streakLabel = makeLabel(streakText, {14, QFont::Bold, qcolor(fixed_colors::onAccent)});
    streakRow->addWidget(streakLabel);
    streak->setAccessibleName(streakText);
    chips->addWidget(new Chip(streak, qcolor(fixed_colors::coral), QColor()));
    chips->addStretch(1);
    layout->addLayout(chips);
    gaps_[2] = new QSpacerItem(0, 32, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addSpacerItem(gaps_[2]);
    auto* start = new BreakButton(QCoreApplication::translate("Break", "Start focus"), true);
    start->setMinimumSize(240, 60);
    start->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600; min-height: 60px; "
                                        "border-radius: 30px;"));
    QObject::connect(start, &QPushButton::clicked, start, [continueWork] { continueWork(); });
    layout->addWidget(start, 0, Qt::AlignHCenter);
}

void CompletedView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    confetti_->setGeometry(rect());
    const QRect room = rect().marginsRemoved(ExerciseView::kMargins);
    if (room.isEmpty())
        return;
    // The chips and the button do not shrink, so one step may leave the column a little too
    // large: a few more steps close in on the fit.
    double scale = 1.0;
    layOutAt(scale);
    for (int i = 0; i < 8; ++i) {
        const double fit = FitBox::fitScale(room.size(), column_->sizeHint());
        if (fit >= 1.0)
            break;
        scale *= fit * 0.99;
        layOutAt(scale);
    }
    QRect box(QPoint(0, 0), column_->sizeHint().boundedTo(room.size()));
    box.moveCenter(room.center());
    column_->setGeometry(box);
}

void CompletedView::layOutAt(double scale) {
    const auto scaled = [scale](int length) { return int(std::lround(length * scale)); };
    character_->setCharacterSize(scaled(240));
    title_->setFont(TextStyle{scaled(44), QFont::Bold}.font());
    const int gaps[3] = {20, 18, 32};
    for (int i = 0; i < 3; ++i)
        gaps_[i]->changeSize(0, scaled(gaps[i]), QSizePolicy::Minimum, QSizePolicy::Fixed);
    column_->layout()->invalidate();
}

QWidget* disappointedView(const BreakSessionEmergencySkipped& s) {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(new PixelCharacter(SpriteAnimation::shrug, 240), 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    auto* title =
        makeLabel(QCoreApplication::translate("Break", "Emergency skip used"), {28, QFont::Bold});
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addSpacing(8);
    //: English: "1 emergency skip left today" / "%n emergency skips left today"
    const QString left =
        QCoreApplication::translate("Break", "%n emergency skips left today", nullptr, s.skipsLeft);
    auto* line = makeLabel(left, TextStyle::breakLine());
    line->setAlignment(Qt::AlignCenter);
    layout->addWidget(line);
    layout->addStretch(1);
    return view;
}

} // namespace

TypingGuard::TypingGuard(QWidget* screen, const Clock& clock)
    : QObject(screen)
    , screen_(screen)
    , clock_(clock) {
    qApp->installEventFilter(this);
}

TypingGuard::~TypingGuard() {
    qApp->removeEventFilter(this);
}

void TypingGuard::arm() {
    armedAt_ = std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            clock_.monotonic().time_since_epoch()));
    pressed_.clear();
}

bool TypingGuard::guards(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    // Widgets inside the magnifier live in its scene: up from their holder the way goes on
    // through the view that shows the scene.
    for (QWidget* w = widget; w;) {
        if (w == screen_)
            return true;
        if (QWidget* up = w->parentWidget()) {
            w = up;
            continue;
        }
        const QGraphicsProxyWidget* proxy = w->graphicsProxyWidget();
        if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty())
            return false;
        w = proxy->scene()->views().first();
    }
    return false;
}

bool TypingGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (!armedAt_ || !guards(watched))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const auto now = std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            clock_.monotonic().time_since_epoch()));
    if (type == QEvent::ShortcutOverride)
        return now - *armedAt_ < kGrace;
    if (type == QEvent::KeyPress) {
        if (now - *armedAt_ < kGrace)
            return true;
        if (!key->isAutoRepeat()) {
            pressed_.insert(key->key(), ++presses_);
            return false;
        }
        // The repeat of a key held since before the screen appeared.
        return !pressed_.contains(key->key());
    }
    // A release belongs to a press this screen saw, or it is dropped.
    const auto press = pressed_.constFind(key->key());
    if (press == pressed_.constEnd())
        return true;
    if (!key->isAutoRepeat()) {
        // Widgets inside the magnifier get the release a second time, from its scene, within
        // this same delivery: the press is forgotten once the delivery is over.
        QTimer::singleShot(0, this, [this, k = key->key(), n = *press] {
            if (pressed_.value(k) == n)
                pressed_.remove(k);
        });
    }
    return false;
}

BreakSessionPage::BreakSessionPage(std::unique_ptr<BreakSessionCubit> cubit, const Clock& clock,
                                   std::function<QString()> headline, QWidget* parent)
    : QWidget(parent)
    , cubit_(std::move(cubit))
    , headline_(std::move(headline)) {
    setObjectName(QStringLiteral("BreakSessionPage"));
    //: Screen reader name of the break screen
    setAccessibleName(QCoreApplication::translate("Break", "Break"));
    // The page itself holds the keyboard focus when it appears: no action button does.
    setFocusPolicy(Qt::StrongFocus);
    // It paints all of itself in an opaque colour (paintEvent): the window under it is left
    // unpainted, not filled again at every repaint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    guard_ = new TypingGuard(this, clock);
    canvas_ = new SceneryCanvas;
    new QStackedLayout(canvas_);
    magnifier_ = new ScaledToScreen(canvas_);
    // The scenery fills the canvas: the page under it is not painted at each second.
    magnifier_->setOpaqueContent();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(magnifier_);
    showState(cubit_->state());
    subscription_ = cubit_->stream().listen([this](const BreakSessionState& s) { showState(s); });
}

BreakSessionPage::~BreakSessionPage() {
    subscription_.cancel();
    cubit_->close();
}

void BreakSessionPage::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), qcolor(paletteOf(this).background));
}

void BreakSessionPage::showEvent(QShowEvent*) {
    guard_->arm();
    setFocus(Qt::OtherFocusReason);
}

void BreakSessionPage::showState(const BreakSessionState& state) {
    auto* stack = static_cast<QStackedLayout*>(canvas_->layout());
    if (state.index() == kind_ && exercise_) {
        const auto& active = std::get<BreakSessionActive>(state);
        if (active.exerciseIndex != turn_) {
            turn_ = active.exerciseIndex;
            repaintWholeWindow();
        }
        exercise_->setState(active);
        return;
    }
    kind_ = state.index();
    repaintWholeWindow();
    // States arrive from the stream, never inside a handler of the view they replace.
    delete view_;
    view_ = nullptr;
    exercise_ = nullptr;
    if (const auto* active = std::get_if<BreakSessionActive>(&state)) {
        BreakSessionCubit* c = cubit_.get();
        exercise_ =
            new ExerciseView(BreakActions{[c] { c->snooze(); }, [c] { c->skip(); },
                                          [c] { c->emergencySkip(); }, [c] { c->continueWork(); }});
        exercise_->setState(*active);
        turn_ = active->exerciseIndex;
        view_ = exercise_;
    } else if (const auto* done = std::get_if<BreakSessionCompleted>(&state)) {
        BreakSessionCubit* c = cubit_.get();
        view_ = new CompletedView(
            *done, headline_ ? headline_() : QCoreApplication::translate("Break", "Nice stretch!"),
            [c] { c->continueWork(); });
    } else if (const auto* skipped = std::get_if<BreakSessionEmergencySkipped>(&state)) {
        view_ = disappointedView(*skipped);
    }
    if (view_) {
        stack->addWidget(view_);
        stack->setCurrentWidget(view_);
    }
}

void BreakSessionPage::repaintWholeWindow() {
    // A new turn or view changes much of the screen at once, over a few turns of the event loop
    // (layouts, the magnifier's scene, which joins what changed into one box). Without shared
    // memory (see main.cpp) Qt's X11 upload copies a part of a window into a buffer that it
    // keeps, at the size of the largest part it ever copied, for as long as the window lives: a
    // box of half the screen would stay megabytes of the break's memory. The whole window is
    // uploaded straight from its image, with no copy: called before the change is made, this
    // has the window hold its picture until the change has settled and then repaint it whole,
    // once.
    QWidget* top = window();
    if (!isVisible() || !top->updatesEnabled())
        return;
    top->setUpdatesEnabled(false);
    QTimer::singleShot(kSettleMs, top, [top] {
        top->setUpdatesEnabled(true);
#if defined(__GLIBC__)
        // What the turn or view before left free in the middle of the heap (its strip, its
        // bands) goes back to the system: the allocator would hold it through the break.
        malloc_trim(0);
#endif
    });
}

} // namespace kibu
