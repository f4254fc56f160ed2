#include "presentation/features/break_session/exercise_view.h"

#include "core/assets/sprite_assets.h"
#include "presentation/common/exercise_frames.h"
#include "presentation/common/exercise_video.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/common/scaled_box.h"
#include "presentation/common/segment_dots.h"
#include "presentation/features/break_session/break_widgets.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QAccessible>
#include <QChildEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kibu {
namespace {

// The white card that holds the exercise's picture, its content clipped to round corners.
class MediaCard : public QWidget {
public:
    static constexpr int kRadius = 24;
    explicit MediaCard(QWidget* parent = nullptr)
        : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
        p.fillPath(path, Qt::white);
        p.setPen(QPen(qcolor(paletteOf(this).border), 1));
        p.drawPath(path);
    }
    void resizeEvent(QResizeEvent*) override { updateMask(); }
    void childEvent(QChildEvent* event) override {
        QWidget::childEvent(event);
        if (event->added() || event->removed())
            updateMask();
    }

private:
    // A strip rounds its own corners: under a mask every frame it paints would be clipped to a
    // region, which Qt's raster engine splits over its thread pool.
    void updateMask() {
        for (QObject* child : children())
            if (qobject_cast<ExerciseFrames*>(child)) {
                clearMask();
                return;
            }
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
};

// The last fallback: the companion on a panel-coloured box.
class CharacterBox : public QWidget {
public:
    CharacterBox(SpriteAnimation animation, QWidget* parent = nullptr)
        : QWidget(parent)
        , character_(new PixelCharacter(animation, 200)) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(character_, 0, Qt::AlignCenter);
    }
    PixelCharacter* character() const { return character_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), qcolor(paletteOf(this).panel));
    }

private:
    PixelCharacter* character_;
};

int scaled(int length, double scale) {
    return int(std::lround(length * scale));
}

SpriteAnimation animationFor(const std::optional<Exercise>& exercise) {
    if (!exercise)
        return SpriteAnimation::cheering;
    return spriteAnimationByName(exercise->animation).value_or(SpriteAnimation::cheering);
}

} // namespace

ExerciseView::ExerciseView(BreakActions actions, QWidget* parent)
    : QWidget(parent)
    , callbacks_(std::move(actions)) {
    // The canvas sits centred inside the margins, placed by hand rather than by a layout: a
    // layout would make its design size this view's minimum, and the page's magnifier would then
    // lay the whole screen out larger than a small screen. On a small screen the canvas is laid
    // out again at a factor (sizes, gaps and the large type) instead of being drawn shrunk by a
    // box of its own: a second scene would hide its buttons from the keyboard chain and from
    // screen readers. The actions, the dots and the small type keep their size, so they stay
    // easy to read and to hit.
    canvas_ = new QWidget(this);
    canvas_->setGeometry(QRect(QPoint(kMargins.left(), kMargins.top()), kCanvasSize));
    lateRemaining_.setSingleShot(true);
    lateRemaining_.setInterval(kLateMs);
    connect(&lateRemaining_, &QTimer::timeout, this,
            [this] { remaining_->setSteadyText(pendingRemaining_); });
    lateLock_.setSingleShot(true);
    lateLock_.setInterval(2 * kLateMs);
    connect(&lateLock_, &QTimer::timeout, this, [this] {
        if (locked_)
            locked_->setPermissions(pendingPermissions_);
    });

    row_ = new QHBoxLayout(canvas_);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(48);

    video_ = new QWidget;
    video_->setFixedWidth(640);
    auto* videoColumn = new QVBoxLayout(video_);
    videoColumn->setContentsMargins(0, 0, 0, 0);
    videoColumn->setSpacing(0);
    videoColumn->addStretch(1);
    card_ = new MediaCard;
    cardLayout_ = new QVBoxLayout(card_);
    cardLayout_->setContentsMargins(0, 0, 0, 0);
    videoColumn->addWidget(card_, 0, Qt::AlignHCenter);
    nameGap_ = new QSpacerItem(0, 24, QSizePolicy::Minimum, QSizePolicy::Fixed);
    videoColumn->addSpacerItem(nameGap_);
    name_ = makeLabel(QString(), {32, QFont::Bold});
    name_->setAlignment(Qt::AlignCenter);
    name_->setWordWrap(true);
    videoColumn->addWidget(name_);
    instructionGap_ = new QSpacerItem(0, 8, QSizePolicy::Minimum, QSizePolicy::Fixed);
    videoColumn->addSpacerItem(instructionGap_);
    instruction_ = makeLabel(QString(), TextStyle::breakLine(), /*muted=*/true);
    instruction_->setAlignment(Qt::AlignCenter);
    instruction_->setWordWrap(true);
    videoColumn->addWidget(instruction_);
    videoColumn->addStretch(1);
    row_->addWidget(video_);

    timer_ = new QWidget;
    auto* timerColumn = new QVBoxLayout(timer_);
    timerColumn->setContentsMargins(0, 0, 0, 0);
    timerColumn->setSpacing(0);
    auto* progress = new QHBoxLayout;
    progress->setSpacing(14);
    dots_ = new SegmentDots(1, 0);
    progress->addWidget(dots_, 0, Qt::AlignVCenter);
    remaining_ = new SteadyLabel;
    applyTextStyle(remaining_, TextStyle::label());
    progress->addWidget(remaining_, 0, Qt::AlignVCenter);
    progress->addStretch(1);
    timerColumn->addLayout(progress);
    timerColumn->addStretch(1);
    countdown_ = new SteadyLabel;
    applyTextStyle(countdown_, {112, QFont::Bold});
    countdown_->setAlignment(Qt::AlignCenter);
    // It holds its own width: centred in the column, as "Next up" under it.
    timerColumn->addWidget(countdown_, 0, Qt::AlignHCenter);
    nextGap_ = new QSpacerItem(0, 8, QSizePolicy::Minimum, QSizePolicy::Fixed);
    timerColumn->addSpacerItem(nextGap_);
    next_ = makeLabel(QString(), TextStyle::caption(), /*muted=*/true);
    next_->setAlignment(Qt::AlignCenter);
    timerColumn->addWidget(next_);
    timerColumn->addStretch(1);
    actionsRow_ = new QHBoxLayout;
    actionsRow_->addStretch(1);
    timerColumn->addLayout(actionsRow_);
    row_->addWidget(timer_, 1);
}

double ExerciseView::canvasScaleFor(QSize viewSize) {
    const QSize room = QRect(QPoint(0, 0), viewSize).marginsRemoved(kMargins).size();
    if (room.width() <= 0 || room.height() <= 0)
        return 1.0;
    return FitBox::fitScale(room, kCanvasSize);
}

void ExerciseView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double scale = canvasScaleFor(size());
    if (scale != scale_)
        layOutAt(scale);
    const QRect room = rect().marginsRemoved(kMargins);
    QRect box(QPoint(0, 0), canvas_->size());
    box.moveCenter(room.center());
    canvas_->setGeometry(box);
}

void ExerciseView::layOutAt(double scale) {
    scale_ = scale;
    canvas_->resize(scaled(kCanvasSize.width(), scale), scaled(kCanvasSize.height(), scale));
    row_->setSpacing(scaled(48, scale));
    name_->setFont(TextStyle{scaled(32, scale), QFont::Bold}.font());
    instruction_->setFont(TextStyle{scaled(20, scale), QFont::Normal}.font());
    countdown_->setFont(TextStyle{scaled(112, scale), QFont::Bold}.font());
    nameGap_->changeSize(0, scaled(24, scale), QSizePolicy::Minimum, QSizePolicy::Fixed);
    instructionGap_->changeSize(0, scaled(8, scale), QSizePolicy::Minimum, QSizePolicy::Fixed);
    nextGap_->changeSize(0, scaled(8, scale), QSizePolicy::Minimum, QSizePolicy::Fixed);
    video_->layout()->invalidate();
    timer_->layout()->invalidate();
    scaleMedia();
    // The timer side keeps room for its actions, which do not shrink; the picture side gives
    // way when they would not fit.
    const int timerMinimum = timer_->minimumSizeHint().width();
    video_->setFixedWidth(std::max(
        0, std::min(scaled(640, scale), canvas_->width() - row_->spacing() - timerMinimum)));
}

void ExerciseView::scaleMedia() {
    if (frames_)
        frames_->setMaxSide(scaled(360, scale_));
    if (clip_)
        clip_->setFixedSize(scaled(640, scale_), scaled(400, scale_));
    if (characterBox_ && !clip_)
        characterBox_->setFixedSize(scaled(640, scale_), scaled(400, scale_));
    if (character_)
        character_->setCharacterSize(scaled(200, scale_));
}

void ExerciseView::setState(const BreakSessionActive& s) {
    const std::optional<QString> id = s.exercise ? std::optional(s.exercise->id) : std::nullopt;
    if (first_ || id != exerciseId_)
        setExercise(s.exercise);
    exerciseId_ = id;
    dots_->set(std::max(1, s.exerciseCount), s.exerciseIndex);
    const int turnKey = int(wholeSeconds(s.elapsed + s.turnRemaining));
    const bool newTurn = first_ || turnKey != turnKey_;
    //: %1 is the break time left, as minutes:seconds (4:05)
    pendingRemaining_ =
        QCoreApplication::translate("Break", "%1 left").arg(breakClock(s.remaining()));
    // A new turn repaints the whole view anyway.
    if (newTurn) {
        lateRemaining_.stop();
        remaining_->setSteadyText(pendingRemaining_);
    } else if (!lateRemaining_.isActive()) {
        lateRemaining_.start();
    }
    countdown_->setSteadyText(breakClock(s.turnRemaining));
    //: %1 is the name of the next exercise
    next_->setText(s.nextName ? QCoreApplication::translate("Break", "Next up: %1")
                                    .arg(Exercise::displayText(*s.nextName))
                              : QString());
    next_->setVisible(bool(s.nextName));
    // Screen readers hear the countdowns when a turn begins, not every second: the labels get
    // fixed names at the turn's start, so their changing text raises no events.
    if (newTurn) {
        turnKey_ = turnKey;
        //: Screen reader name of the exercise's countdown; %1 is minutes:seconds (0:30)
        countdown_->setAccessibleName(
            QCoreApplication::translate("Break", "Turn time %1").arg(breakClock(s.turnRemaining)));
        //: Screen reader name of the break's countdown; %1 is minutes:seconds (4:05)
        remaining_->setAccessibleName(QCoreApplication::translate("Break", "Break time %1 left")
                                          .arg(breakClock(s.remaining())));
        QAccessibleEvent event(name_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    setActions(s.permissions, newTurn);
    first_ = false;
}

void ExerciseView::setExercise(const std::optional<Exercise>& exercise) {
    // Replaced at once (a stream event, never inside one of its own handlers).
    delete media_;
    auto* fallback = new CharacterBox(animationFor(exercise));
    characterBox_ = fallback;
    character_ = fallback->character();
    frames_ = nullptr;
    clip_ = nullptr;
    if (exercise) {
        clip_ = new ExerciseVideo(exercise->videoAsset(), fallback, 1.6);
        frames_ = new ExerciseFrames(exercise->id, clip_, 360);
        frames_->setCornerRadius(MediaCard::kRadius);
        media_ = frames_;
    } else {
        media_ = fallback;
    }
    scaleMedia();
    // The card hugs the strip (360 x 300 for the app's strips) or the 640 x 400 fallback.
    cardLayout_->addWidget(media_);
    name_->setText(exercise ? exercise->displayName() : QString());
    instruction_->setText(exercise ? exercise->displayInstruction() : QString());
    instruction_->setVisible(exercise.has_value());
}

void ExerciseView::setActions(const BreakPermissions& p, bool now) {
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
            button(QCoreApplication::translate("Break", "Snooze"), callbacks_.snooze);
            //: Ends the break now, leaving its remaining exercises
            button(QCoreApplication::translate("Break", "Skip the rest"), callbacks_.skip);
        } else if (kind == QLatin1String("skip")) {
            //: Ends the break now, leaving its remaining exercises
            button(QCoreApplication::translate("Break", "Skip the rest"), callbacks_.skip);
        } else if (kind == QLatin1String("locked")) {
            locked_ = new LockedSkip;
            row->addWidget(locked_);
        } else if (kind == QLatin1String("none")) {
            row->addWidget(
                makeLabel(QCoreApplication::translate("Break", "No emergency skips left today"),
                          TextStyle::caption(), /*muted=*/true));
        } else {
            row->addWidget(new EmergencySkipButton(p.emergencySkipsLeft, callbacks_.emergencySkip));
        }
        actionsRow_->addWidget(actionsBox_);
        now = true;
    }
    pendingPermissions_ = p;
    if (!locked_)
        return;
    if (now) {
        lateLock_.stop();
        locked_->setPermissions(p);
    } else if (!lateLock_.isActive()) {
        lateLock_.start();
    }
}

} // namespace kibu
