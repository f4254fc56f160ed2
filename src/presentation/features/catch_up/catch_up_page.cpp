#include "presentation/features/catch_up/catch_up_page.h"

#include "core/constants/break_rules.h"
#include "core/utils/time_format.h"
#include "data/repositories/settings_repository.h"
#include "di/service_locator.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/features/timer/away_view.h"
#include "presentation/features/timer/model/timer_cubit.h"
#include "presentation/theme/text_style.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kibu {

CatchUpPage::CatchUpPage(ServiceLocator& locator, QWidget* parent)
    : QWidget(parent)
    , cubit_(locator.make<TimerCubit>()) {
    setAutoFillBackground(true);
    const BreakMode mode = locator.get<SettingsRepository>().load().breakMode;
    const bool canSnooze =
        BreakRules::permissionsFor(Duration::zero(), 0, mode, Duration::zero()).canSnooze;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(0);
    column->addStretch(1);
    auto* character =
        new PixelCharacter(SpriteAnimation::beckon, 120, nullptr, &locator.get<TimerSource>());
    character->setAccessibleName(QString());
    column->addWidget(new CharacterPanel(character, this), 0, Qt::AlignHCenter);
    column->addSpacing(16);
    auto* title =
        makeLabel(QStringLiteral("You missed a break"), TextStyle::cardTitle(), false, this);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addSpacing(6);
    message_ = makeLabel(QString(), TextStyle::body(), /*muted=*/true, this);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    column->addWidget(message_);
    column->addSpacing(20);

    stretch_ = new QPushButton(QStringLiteral("Stretch now"), this);
    stretch_->setProperty("variant", QStringLiteral("filled"));
    stretch_->setMinimumHeight(40);
    connect(stretch_, &QPushButton::clicked, this, [this] { cubit_->acceptCatchUp(); });
    column->addWidget(stretch_);
    if (canSnooze) {
        column->addSpacing(8);
        later_ = new QPushButton(QStringLiteral("Later"), this);
        later_->setMinimumHeight(40);
        connect(later_, &QPushButton::clicked, this, [this] { cubit_->declineCatchUp(); });
        column->addWidget(later_);
    }
    column->addStretch(1);

    subscription_ = cubit_->stream().listen([this](const TimerState&) { render(); });
    render();
}

CatchUpPage::~CatchUpPage() {
    subscription_.cancel();
    cubit_->close();
}

void CatchUpPage::render() {
    const auto* catchUp = std::get_if<TimerCatchUp>(&cubit_->state());
    const Duration left = catchUp ? catchUp->remaining : Duration::zero();
    message_->setText(QStringLiteral("We held it back while you were busy. Starting in ") +
                      formatShortClock(left) + QLatin1Char('.'));
}

} // namespace kibu
