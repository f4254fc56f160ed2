#include "presentation/features/break_session/exercise_view.h"

#include "core/assets/sprite_assets.h"
#include "presentation/common/exercise_frames.h"
#include "presentation/common/exercise_video.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/common/segment_dots.h"
#include "presentation/features/break_session/break_widgets.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kibu {
namespace {

// The white card that holds the exercise's picture, its content clipped to round corners.
class MediaCard : public QWidget {
public:
    explicit MediaCard(QWidget* parent = nullptr)
        : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 24, 24);
        p.fillPath(path, Qt::white);
        p.setPen(QPen(qcolor(paletteOf(this).border), 1));
        p.drawPath(path);
    }
    void resizeEvent(QResizeEvent*) override {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 24, 24);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
};

// The last fallback: the companion on a panel-coloured box.
class CharacterBox : public QWidget {
public:
    CharacterBox(SpriteAnimation animation, QWidget* parent = nullptr)
        : QWidget(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new PixelCharacter(animation, 200), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), qcolor(paletteOf(this).panel));
    }
};

SpriteAnimation animationFor(const std::optional<Exercise>& exercise) {
    if (!exercise)
        return SpriteAnimation::cheering;
    return spriteAnimationByName(exercise->animation).value_or(SpriteAnimation::cheering);
}

} // namespace

ExerciseView::ExerciseView(BreakActions actions, QWidget* parent)
    : QWidget(parent)
    , callbacks_(std::move(actions)) {
    // The 1120 x 600 canvas, centred. The page's magnifier never gives this view less than its
    // 1280 x 800 design size, so the canvas always fits inside the margins and needs no box of
    // its own that would shrink it (a second scene would also hide its buttons from the
    // keyboard chain and from screen readers).
    auto* canvas = new QWidget;
    canvas->setFixedSize(1120, 600);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(40, 24, 40, 56);
    outer->addWidget(canvas, 0, Qt::AlignCenter);

    auto* row = new QHBoxLayout(canvas);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(48);

    auto* video = new QWidget;
    video->setFixedWidth(640);
    auto* videoColumn = new QVBoxLayout(video);
    videoColumn->setContentsMargins(0, 0, 0, 0);
    videoColumn->setSpacing(0);
    videoColumn->addStretch(1);
    card_ = new MediaCard;
    cardLayout_ = new QVBoxLayout(card_);
    cardLayout_->setContentsMargins(0, 0, 0, 0);
    videoColumn->addWidget(card_, 0, Qt::AlignHCenter);
    videoColumn->addSpacing(24);
    name_ = makeLabel(QString(), {32, QFont::Bold});
    name_->setAlignment(Qt::AlignCenter);
    name_->setWordWrap(true);
    videoColumn->addWidget(name_);
    videoColumn->addSpacing(8);
    instruction_ = makeLabel(QString(), TextStyle::breakLine(), /*muted=*/true);
    instruction_->setAlignment(Qt::AlignCenter);
    instruction_->setWordWrap(true);
    videoColumn->addWidget(instruction_);
    videoColumn->addStretch(1);
    row->addWidget(video);

    auto* timer = new QWidget;
    auto* timerColumn = new QVBoxLayout(timer);
    timerColumn->setContentsMargins(0, 0, 0, 0);
    timerColumn->setSpacing(0);
    auto* progress = new QHBoxLayout;
    progress->setSpacing(14);
    dots_ = new SegmentDots(1, 0);
    progress->addWidget(dots_, 0, Qt::AlignVCenter);
    remaining_ = makeLabel(QString(), TextStyle::label());
    progress->addWidget(remaining_, 0, Qt::AlignVCenter);
    progress->addStretch(1);
    timerColumn->addLayout(progress);
    timerColumn->addStretch(1);
    countdown_ = makeLabel(QString(), {112, QFont::Bold});
    countdown_->setAlignment(Qt::AlignCenter);
    timerColumn->addWidget(countdown_);
    timerColumn->addSpacing(8);
    next_ = makeLabel(QString(), TextStyle::caption(), /*muted=*/true);
    next_->setAlignment(Qt::AlignCenter);
    timerColumn->addWidget(next_);
    timerColumn->addStretch(1);
    actionsRow_ = new QHBoxLayout;
    actionsRow_->addStretch(1);
    timerColumn->addLayout(actionsRow_);
    row->addWidget(timer, 1);
}

void ExerciseView::setState(const BreakSessionActive& s) {
    const std::optional<QString> id = s.exercise ? std::optional(s.exercise->id) : std::nullopt;
    if (first_ || id != exerciseId_)
        setExercise(s.exercise);
    exerciseId_ = id;
    dots_->set(std::max(1, s.exerciseCount), s.exerciseIndex);
    remaining_->setText(breakClock(s.remaining()) + QStringLiteral(" left"));
    countdown_->setText(breakClock(s.turnRemaining));
    next_->setText(s.nextName ? QStringLiteral("Next up: ") + *s.nextName : QString());
    next_->setVisible(bool(s.nextName));
    // Screen readers hear the countdowns when a turn begins, not every second: the labels get
    // fixed names at the turn's start, so their changing text raises no events.
    const int turnKey = int(wholeSeconds(s.elapsed + s.turnRemaining));
    if (first_ || turnKey != turnKey_) {
        turnKey_ = turnKey;
        countdown_->setAccessibleName(QStringLiteral("Turn time ") + breakClock(s.turnRemaining));
        remaining_->setAccessibleName(QStringLiteral("Break time ") + breakClock(s.remaining()) +
                                      QStringLiteral(" left"));
        QAccessibleEvent event(name_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    setActions(s.permissions);
    first_ = false;
}

void ExerciseView::setExercise(const std::optional<Exercise>& exercise) {
    // Replaced at once (a stream event, never inside one of its own handlers).
    delete media_;
    auto* fallback = new CharacterBox(animationFor(exercise));
    if (exercise) {
        auto* video = new ExerciseVideo(exercise->videoAsset(), fallback, 1.6);
        video->setFixedSize(640, 400);
        auto* frames = new ExerciseFrames(exercise->id, video, 360);
        media_ = frames;
    } else {
        fallback->setFixedSize(640, 400);
        media_ = fallback;
    }
    // The card hugs the strip (360 x 300 for the app's strips) or the 640 x 400 fallback.
    cardLayout_->addWidget(media_);
    name_->setText(exercise ? exercise->name : QString());
    instruction_->setText(exercise ? exercise->instruction : QString());
    instruction_->setVisible(exercise.has_value());
}

void ExerciseView::setActions(const BreakPermissions& p) {
    QString kind;
    switch (p.breakMode) {
    case BreakMode::easy:
        kind = QStringLiteral("easy");
        break;
    case BreakMode::medium:
        kind = p.canSkip ? QStringLiteral("skip") : QStringLiteral("locked");
        break;
    case BreakMode::hard:
        kind = p.canEmergencySkip ? QStringLiteral("emergency%1").arg(p.emergencySkipsLeft)
                                  : QStringLiteral("none");
        break;
    }
    if (kind != actionsKind_) {
        actionsKind_ = kind;
        delete actionsBox_;
        locked_ = nullptr;
        actionsBox_ = new QWidget;
        auto* row = new QHBoxLayout(actionsBox_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        auto button = [&](const QString& text, const std::function<void()>& action) {
            auto* b = new BreakButton(text, false);
            connect(b, &QPushButton::clicked, b, [action] {
                if (action)
                    action();
            });
            row->addWidget(b);
        };
        if (kind == QLatin1String("easy")) {
            button(QStringLiteral("Snooze"), callbacks_.snooze);
            button(QStringLiteral("Skip the rest"), callbacks_.skip);
        } else if (kind == QLatin1String("skip")) {
            button(QStringLiteral("Skip the rest"), callbacks_.skip);
        } else if (kind == QLatin1String("locked")) {
            locked_ = new LockedSkip;
            row->addWidget(locked_);
        } else if (kind == QLatin1String("none")) {
            row->addWidget(makeLabel(QStringLiteral("No emergency skips left today"),
                                     TextStyle::caption(), /*muted=*/true));
        } else {
            row->addWidget(new EmergencySkipButton(p.emergencySkipsLeft, callbacks_.emergencySkip));
        }
        actionsRow_->addWidget(actionsBox_);
    }
    if (locked_)
        locked_->setPermissions(p);
}

} // namespace kibu
