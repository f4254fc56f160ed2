#include "presentation/features/onboarding/onboarding_page.h"

#include "presentation/common/reported_task.h"
#include "presentation/common/segment_dots.h"
#include "presentation/features/onboarding/model/onboarding_cubit.h"
#include "presentation/features/onboarding/onboarding_cards.h"
#include "presentation/theme/text_style.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace kibu {
namespace {

// Button text is plain: an ampersand in a name must not turn into a keyboard mnemonic.
QString buttonText(const QString& text) {
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// The step's card in the scrolled area: centred, as wide as the room allows up to the card's
// own maximum, and as high as its wrapped texts need at that width. A box layout cannot do
// this: it asks a card with a maximum width for its height at the full width, which is too
// little, and the card's rows are then squeezed.
class OnboardingView::CardHolder final : public QWidget {
public:
    CardHolder() {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void setCard(QWidget* card) {
        card_ = card;
        if (card_) {
            card_->setParent(this);
            card_->show();
        }
        updateGeometry();
        place();
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        return card_ ? cardHeight(cardWidth(width)) : 0;
    }
    QSize sizeHint() const override {
        if (!card_)
            return {};
        const int width = cardWidth(card_->sizeHint().width());
        return {width, cardHeight(width)};
    }
    QSize minimumSizeHint() const override {
        return card_ ? QSize(card_->minimumSizeHint().width(), 0) : QSize();
    }

protected:
    bool event(QEvent* event) override {
        // A card that shows or hides rows asks for a new layout here: its height changed.
        if (event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            place();
        }
        return QWidget::event(event);
    }
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    int cardWidth(int room) const {
        return std::max(std::min(room, card_->maximumWidth()), card_->minimumSizeHint().width());
    }
    int cardHeight(int width) const {
        const int wanted =
            card_->hasHeightForWidth() ? card_->heightForWidth(width) : card_->sizeHint().height();
        return std::max(wanted, card_->minimumSizeHint().height());
    }
    void place() {
        if (!card_)
            return;
        const int width = cardWidth(this->width());
        const int height = cardHeight(width);
        card_->setGeometry((this->width() - width) / 2, std::max(0, (this->height() - height) / 2),
                           width, height);
    }

    QWidget* card_ = nullptr;
};

QString OnboardingView::primaryLabel(const OnboardingInput& input) {
    switch (input.step) {
    case 0:
        return QCoreApplication::translate("Onboarding", "Sounds good →");
    case 4:
        //: the last card's button; %1 is the user's name
        return QCoreApplication::translate("Onboarding", "Let's go, %1! 🎉").arg(input.trimmedName());
    default:
        break;
    }
    return QCoreApplication::translate("Onboarding", "Continue");
}

OnboardingView::OnboardingView(OnboardingCubit& cubit, std::function<void()> onFinished,
                               QWidget* parent)
    : QWidget(parent)
    , cubit_(cubit)
    , onFinished_(std::move(onFinished)) {
    setAccessibleName(QCoreApplication::translate("Onboarding", "Welcome to Kibu"));
    auto* column = new QVBoxLayout(this);
    // Tight at the top and bottom: the extras card's rows fit the window unscrolled.
    column->setContentsMargins(32, 16, 32, 16);
    column->setSpacing(8);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    cardHolder_ = new CardHolder;
    scroll->setWidget(cardHolder_);
    column->addWidget(scroll, 1);

    error_ = makeLabel(QString(), TextStyle::body());
    error_->setTextFormat(Qt::PlainText);
    error_->setWordWrap(true);
    error_->setAlignment(Qt::AlignHCenter);
    error_->setVisible(false);
    column->addWidget(error_);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(10);
    // Built at the step the page opens on: only moves between cards animate.
    const auto* opening = std::get_if<OnboardingInput>(&cubit_.state());
    dots_ = new SegmentDots(kOnboardingSteps, opening ? opening->step : 0);
    bar->addWidget(dots_, 0, Qt::AlignVCenter);
    bar->addStretch(1);
    back_ = new QPushButton(QCoreApplication::translate("Onboarding", "Back"));
    back_->setAutoDefault(true);
    connect(back_, &QPushButton::clicked, this, [this] { cubit_.back(); });
    bar->addWidget(back_);
    primary_ = new QPushButton;
    primary_->setProperty("variant", QStringLiteral("filled"));
    primary_->setAutoDefault(true);
    connect(primary_, &QPushButton::clicked, this, [this] { primary(); });
    bar->addWidget(primary_);
    column->addLayout(bar);

    subscription_ = cubit_.stream().listen([this](const OnboardingState&) { follow(); });
    follow();
}

OnboardingView::~OnboardingView() = default;

void OnboardingView::primary() {
    const auto* s = std::get_if<OnboardingInput>(&cubit_.state());
    if (!s)
        return;
    if (s->step < kOnboardingSteps - 1) {
        cubit_.next();
        return;
    }
    error_->setVisible(false);
    runReported(cubit_.finish(), "OnboardingView", QStringLiteral("saving your choices"), this,
                [this](const QString& error) { showError(error); });
}

void OnboardingView::showError(const QString& error) {
    error_->setText(
        //: %1 is the reason the save failed
        QCoreApplication::translate("Onboarding", "Kibu could not save your choices: %1. Please try again.").arg(error));
    error_->setAccessibleName(error_->text());
    error_->setVisible(true);
    QAccessibleEvent alert(error_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void OnboardingView::follow() {
    const auto* s = std::get_if<OnboardingInput>(&cubit_.state());
    if (!s) {
        // Finished: an empty page while the window goes to the timer.
        if (!finished_) {
            finished_ = true;
            if (card_)
                card_->hide();
            back_->hide();
            primary_->hide();
            dots_->hide();
            if (onFinished_)
                onFinished_();
        }
        return;
    }
    if (s->step != cardStep_) {
        if (card_) {
            card_->hide();
            card_->deleteLater();
        }
        card_ = makeOnboardingCard(s->step, cubit_, *s, [this](QCoro::Task<void> task) {
            runReported(std::move(task), "OnboardingView",
                        QStringLiteral("changing launch at login"), this,
                        [this](const QString& error) { showError(error); });
        });
        cardStep_ = s->step;
        cardHolder_->setCard(card_);
        // The card goes first in the keyboard order, then Back, then the primary button.
        setTabOrder(card_, back_);
        setTabOrder(back_, primary_);
        // Keyboard users land on the card's field, else on the button that moves on.
        if (QWidget* first = card_->firstFocus())
            first->setFocus(Qt::OtherFocusReason);
        else
            primary_->setFocus(Qt::OtherFocusReason);
        error_->setVisible(false);
    } else {
        card_->show(*s);
    }
    dots_->set(kOnboardingSteps, s->step);
    dots_->setAccessibleName(
        QCoreApplication::translate("Onboarding", "Step %1 of %2")
            .arg(QString::number(s->step + 1), QString::number(kOnboardingSteps)));
    back_->setVisible(s->step > 0);
    primary_->setEnabled(s->canContinue());
    primaryText_ = primaryLabel(*s);
    primary_->setAccessibleName(primaryText_);
    resizeEvent(nullptr);
}

void OnboardingView::resizeEvent(QResizeEvent* event) {
    if (event)
        QWidget::resizeEvent(event);
    // One line, cut with an ellipsis when the name makes it too long.
    const int room = std::max(120, width() / 2);
    primary_->setText(
        buttonText(primary_->fontMetrics().elidedText(primaryText_, Qt::ElideRight, room)));
}

// ---- OnboardingPage ---------------------------------------------------------------------------

OnboardingPage::OnboardingPage(std::unique_ptr<OnboardingCubit> cubit, std::optional<int> step,
                               std::function<void()> onFinished, QWidget* parent)
    : QWidget(parent)
    , cubit_(std::move(cubit)) {
    setAutoFillBackground(true);
    if (step)
        cubit_->goToStep(*step);
    view_ = new OnboardingView(*cubit_, std::move(onFinished));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(view_);
}

OnboardingPage::~OnboardingPage() {
    delete view_;
    view_ = nullptr;
    cubit_->close();
}

} // namespace kibu
