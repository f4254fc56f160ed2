#include "presentation/features/eye_rest/eye_rest_card.h"

#include "core/clock.h"
#include "core/timer_source.h"
#include "presentation/common/corner_card.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/features/break_session/break_widgets.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace kibu {
namespace {

using namespace std::chrono_literals;

// Translated where shown: these are set up before the application and its translators.
const char* const kLookAway = QT_TRANSLATE_NOOP("EyeRest", "Look at something far away");
const char* const kThanks = QT_TRANSLATE_NOOP("EyeRest", "Thanks! Back to it.");

QString shown(const char* text) {
    return QCoreApplication::translate("EyeRest", text);
}

} // namespace

EyeRestCard::EyeRestCard(EyeRestService& rests, TimerSource& timers, const Clock& clock,
                         QWidget* parent)
    : QWidget(parent)
    , rests_(rests)
    , timers_(timers)
    , clock_(clock) {
    setObjectName(QStringLiteral("EyeRestCard"));
    //: Screen reader name of the eye-rest card
    setAccessibleName(QCoreApplication::translate("EyeRest", "Eye rest"));
    // Focus only when clicked into, so that Escape can end the rest; the card never asks for it.
    setFocusPolicy(Qt::ClickFocus);

    character_ = new PixelCharacter(SpriteAnimation::lookFar, 56, nullptr, &timers_);
    auto* row = cornerCardRow(*this, character_);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    title_ = makeLabel(shown(kLookAway), TextStyle::label());
    title_->setWordWrap(true);
    column->addWidget(title_);
    countdown_ = makeLabel(QString(), TextStyle::body(), /*muted=*/true);
    // The seconds change on their own: read once, not announced every second.
    countdown_->setAccessibleName(QCoreApplication::translate("EyeRest", "Seconds left"));
    column->addWidget(countdown_);
    column->addStretch(1);
    row->addLayout(column, 1);

    //: Ends this eye rest early
    skip_ = new BreakButton(QCoreApplication::translate("EyeRest", "Skip"), false);
    skip_->setStyleSheet(
        QStringLiteral("min-height: 34px; padding: 0px 16px; border-radius: 17px;"));
    skip_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(skip_, 0, Qt::AlignVCenter);
    connect(skip_, &QPushButton::clicked, this, [this] { rests_.skip(); });

    onPhase(rests_.phase());
    subscription_ = rests_.phaseChanges().listen([this](EyeRestPhase p) { onPhase(p); });
}

EyeRestCard::~EyeRestCard() = default;

void EyeRestCard::onPhase(EyeRestPhase phase) {
    if (phase == EyeRestPhase::resting) {
        title_->setText(shown(kLookAway));
        skip_->show();
        showSecondsLeft();
        second_ = timers_.periodic(1s, [this] { showSecondsLeft(); });
        return;
    }
    second_.reset();
    skip_->hide();
    countdown_->clear();
    if (phase == EyeRestPhase::thanks)
        title_->setText(shown(kThanks));
}

void EyeRestCard::showSecondsLeft() {
    const std::optional<MonotonicTime> end = rests_.restEndsAt();
    if (!end)
        return;
    const double left = std::chrono::duration<double>(*end - clock_.monotonic()).count();
    const int seconds = std::max(0, int(std::ceil(left)));
    //: Seconds left of the eye rest, short (20 s)
    countdown_->setText(QCoreApplication::translate("EyeRest", "%1 s").arg(seconds));
}

void EyeRestCard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        rests_.skip();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EyeRestCard::paintEvent(QPaintEvent*) {
    paintCornerCard(*this);
}

} // namespace kibu
