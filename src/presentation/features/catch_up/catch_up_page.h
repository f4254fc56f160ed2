#pragma once

#include "core/stream.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

namespace kibu {

class ServiceLocator;
class TimerCubit;

// "/catch-up": the break held back during a call, offered now, or later in the easy mode.
class CatchUpPage : public QWidget {
    Q_OBJECT
public:
    explicit CatchUpPage(ServiceLocator& locator, QWidget* parent = nullptr);
    ~CatchUpPage() override;

    QLabel* message() const { return message_; }
    QPushButton* stretchButton() const { return stretch_; }
    // Null unless the break mode allows a snooze.
    QPushButton* laterButton() const { return later_; }

private:
    void render();

    std::unique_ptr<TimerCubit> cubit_;
    Subscription subscription_;
    QLabel* message_;
    QPushButton* stretch_;
    QPushButton* later_ = nullptr;
};

} // namespace kibu
