#pragma once

#include "core/stream.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

namespace kibu {

class ServiceLocator;
class TimerCubit;

// "/welcome-back": greets a user back from an absence as long as a break, which counted as one.
class WelcomeBackPage : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeBackPage(ServiceLocator& locator, QWidget* parent = nullptr);
    ~WelcomeBackPage() override;

    QLabel* greeting() const { return greeting_; }
    QLabel* message() const { return message_; }
    QPushButton* startButton() const { return start_; }
    QPushButton* notNowButton() const { return notNow_; }

private:
    void render();

    std::unique_ptr<TimerCubit> cubit_;
    Subscription subscription_;
    QLabel* greeting_;
    QLabel* message_;
    QPushButton* start_;
    QPushButton* notNow_;
};

} // namespace kibu
