#pragma once

#include "core/stream.h"
#include "presentation/features/onboarding/model/onboarding_state.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QLabel;
class QPushButton;

namespace kibu {

class OnboardingCubit;
class SegmentDots;

// A card of the walk: built for one step, then following the answers in place.
class OnboardingCard : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingCard(QWidget* parent = nullptr)
        : QWidget(parent) {}
    virtual void show(const OnboardingInput& input) = 0;
    // The control that takes keyboard focus when the card appears.
    virtual QWidget* firstFocus() const { return nullptr; }
};

// The first-run walk: the step's card, five step dots, "Back" and the primary button. When the
// walk is finished it goes to the timer page through onFinished.
class OnboardingView final : public QWidget {
    Q_OBJECT
public:
    OnboardingView(OnboardingCubit& cubit, std::function<void()> onFinished,
                   QWidget* parent = nullptr);
    ~OnboardingView() override;

    OnboardingCard* card() const { return card_; }
    int cardStep() const { return cardStep_; }
    SegmentDots* dots() const { return dots_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* primaryButton() const { return primary_; }
    QLabel* errorLabel() const { return error_; }

    // The primary button's label for a step: "Sounds good →", "Continue", "Let's go, …! 🎉".
    static QString primaryLabel(const OnboardingInput& input);

private:
    class CardHolder;

    void follow();
    void primary();
    void showError(const QString& error);

    OnboardingCubit& cubit_;
    std::function<void()> onFinished_;
    CardHolder* cardHolder_;
    OnboardingCard* card_ = nullptr;
    int cardStep_ = -1;
    SegmentDots* dots_;
    QPushButton* back_;
    QPushButton* primary_;
    QLabel* error_;
    QString primaryText_; // the full label, before eliding
    bool finished_ = false;
    Subscription subscription_;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// The route's screen: a fresh cubit from the registry, moved to the route's step if it has one.
class OnboardingPage final : public QWidget {
    Q_OBJECT
public:
    OnboardingPage(std::unique_ptr<OnboardingCubit> cubit, std::optional<int> step,
                   std::function<void()> onFinished, QWidget* parent = nullptr);
    ~OnboardingPage() override;

    OnboardingView* view() const { return view_; }
    OnboardingCubit& cubit() const { return *cubit_; }

private:
    std::unique_ptr<OnboardingCubit> cubit_;
    OnboardingView* view_;
};

} // namespace kibu
