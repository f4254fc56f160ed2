#include "presentation/features/welcome_back/welcome_back_page.h"

#include "core/utils/step_away_input.h"
#include "di/service_locator.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/features/timer/away_view.h"
#include "presentation/features/timer/model/timer_cubit.h"
#include "presentation/theme/text_style.h"
#include "services/greeter.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kibu {

WelcomeBackPage::WelcomeBackPage(ServiceLocator& locator, QWidget* parent)
    : QWidget(parent)
    , cubit_(locator.make<TimerCubit>()) {
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(0);
    column->addStretch(1);
    auto* character =
        new PixelCharacter(SpriteAnimation::wave, 120, nullptr, &locator.get<TimerSource>());
    character->setAccessibleName(QString());
    column->addWidget(new CharacterPanel(character, this), 0, Qt::AlignHCenter);
    column->addSpacing(16);

    // Chosen once: the greeting does not change while the card is up.
    const QString line = locator.get<Greeter>().line(QStringLiteral("Welcome back!"),
                                                     QStringLiteral("Welcome back, {name}!"));
    greeting_ = makeLabel(line, TextStyle::cardTitle(), false, this);
    greeting_->setTextFormat(Qt::PlainText);
    greeting_->setAlignment(Qt::AlignCenter);
    greeting_->setWordWrap(true);
    column->addWidget(greeting_);
    column->addSpacing(6);
    message_ = makeLabel(QString(), TextStyle::body(), /*muted=*/true, this);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    column->addWidget(message_);
    column->addSpacing(20);

    start_ = new QPushButton(QStringLiteral("Start focus"), this);
    start_->setProperty("variant", QStringLiteral("filled"));
    start_->setMinimumHeight(40);
    connect(start_, &QPushButton::clicked, this, [this] { cubit_->start(); });
    column->addWidget(start_);
    column->addSpacing(8);
    notNow_ = new QPushButton(QStringLiteral("Not now"), this);
    notNow_->setMinimumHeight(40);
    connect(notNow_, &QPushButton::clicked, this, [this] { cubit_->stop(); });
    column->addWidget(notNow_);
    column->addStretch(1);

    subscription_ = cubit_->stream().listen([this](const TimerState&) { render(); });
    render();
}

WelcomeBackPage::~WelcomeBackPage() {
    subscription_.cancel();
    cubit_->close();
}

void WelcomeBackPage::render() {
    const auto* back = std::get_if<TimerWelcomeBack>(&cubit_->state());
    const Duration away = back ? back->awayFor : Duration::zero();
    message_->setText(QStringLiteral("You were away for ") + awayText(away) +
                      QStringLiteral(", so we paused your timer and counted it as a break."));
}

} // namespace kibu
