#pragma once

#include <QRegion>
#include <QSize>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <qcoro/qcorotask.h>

namespace kibu {

class MethodChannelRegistry;
class TimerHandle;
class TimerSource;

// Keeps the covers of the other screens showing the break screen: twice a second it hands the
// host ("updateMirror") what changed on the page, at the size the host asks for, and backs off
// while nothing is shown or the host fails. The host gets a whole picture first, then patches:
// pictures of the parts of the page that were painted since (a countdown, the exercise strip),
// and again a whole picture when the size changes, most of the page changed, or every
// kWholeEvery ticks. While nothing is shown it sends a one-pixel probe in place of the picture.
class ScreenMirror : public QWidget {
public:
    static constexpr int kTickMs = 500;
    static constexpr int kHiddenSkip = 4;
    static constexpr int kErrorSkip = 30;
    static constexpr int kNoHandlerSkip = 1 << 30;
    // A whole picture now and then, for any change that painted nothing on the page itself.
    static constexpr int kWholeEvery = 60;

    // background: the palette's background colour as 0xRRGGBB, read at each picture.
    ScreenMirror(QWidget* child, MethodChannelRegistry& host, TimerSource& timers,
                 std::function<std::uint32_t()> background, QWidget* parent = nullptr);
    ~ScreenMirror() override;

    // One tick's work; the periodic timer starts it without waiting.
    QCoro::Task<void> send();

    QWidget* child() const { return child_; }
    QWidget* boundary() const { return boundary_; }
    QSize targetSize() const { return targetSize_; }
    int skipTicks() const { return skipTicks_; }
    bool isSending() const { return sending_; }
    // The last answer said no cover is up: ticks probe instead of painting the page.
    bool isHidden() const { return hidden_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVariantMap probe() const;
    QVariantMap picture(QSize layout);
    QVariantMap patches();
    QSize pictureSize(QSize layout) const;
    void renderInto(QImage& image, QRect pixels, QSize picture, QSize layout);
    void noteEdge(const QImage& image, QPoint at);

    MethodChannelRegistry& host_;
    TimerSource& timers_;
    std::function<std::uint32_t()> background_;
    QWidget* boundary_;
    QWidget* child_;
    QSize targetSize_{1280, 800};
    bool sending_ = false;
    bool hidden_ = false;
    std::optional<std::uint32_t> edge_; // the page's edge colour in the last picture
    // The layout and the picture size of the whole picture the host holds, if it holds one.
    std::optional<std::pair<QSize, QSize>> whole_;
    QRegion dirty_;         // painted on the page since the last picture, in its coordinates
    bool rendering_ = false; // the page's paint events are the mirror's own
    int sinceWhole_ = 0;
    int skipTicks_ = 0;
    std::unique_ptr<TimerHandle> ticker_;
    // Lets a send that outlives the mirror notice it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace kibu
