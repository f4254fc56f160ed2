#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>

namespace kibu {

// The place of an exercise's clip. Kibu ships no clips and creates no media player: the control
// notes which clip the exercise would play (its own, else the demo clip) and shows its fallback
// in a box of the given aspect ratio.
class ExerciseVideo : public QWidget {
    Q_OBJECT
public:
    ExerciseVideo(QString asset, QWidget* fallback, double aspectRatio, QWidget* parent = nullptr,
                  std::optional<QStringList> assets = std::nullopt);

    // The clip among `assets`: `asset` itself, else "assets/exercises/demo.mp4", else none.
    static std::optional<QString> chooseClip(const QStringList& assets, const QString& asset);

    const QString& asset() const { return asset_; }
    const std::optional<QString>& chosenClip() const { return chosen_; }
    QWidget* fallback() const { return fallback_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString asset_;
    QWidget* fallback_;
    double aspectRatio_;
    std::optional<QStringList> assets_;
    bool loaded_ = false;
    std::optional<QString> chosen_;
};

} // namespace kibu
