#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace kibu {

// A short message in a dark pill at the bottom of a window ("Link copied"), gone after a few
// seconds, announced to screen readers as an alert. It lets clicks through. The app frame
// holds one; a screen shows a message with TransientMessage::post(this, text).
class TransientMessage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultMs = 4000;
    static constexpr int kBottomGap = 24;

    // Lies over host, at its bottom; hidden until asked.
    explicit TransientMessage(QWidget* host);

    // Shows text for durationMs, replacing a message still showing.
    void showMessage(const QString& text, int durationMs = kDefaultMs);
    QString text() const;

    // Shows text on the message of the nearest ancestor of from that holds one (the app frame),
    // else on one made for from's window. Returns the message used.
    static TransientMessage* post(QWidget* from, const QString& text, int durationMs = kDefaultMs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QLabel* label_;
    QTimer* timer_;
};

} // namespace kibu
