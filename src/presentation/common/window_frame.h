#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;

namespace kibu {

class IconButton;
class WindowManager;

// The title bar's free area: dragging it moves the window, a double click maximises or restores.
class TitleDragArea : public QWidget {
    Q_OBJECT
public:
    TitleDragArea(WindowManager& windowManager, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    WindowManager& windowManager_;
    std::optional<QPoint> pressedAt_;
};

// The frame of a window with a title bar: a 44 px bar in panel colour with an optional back
// button, the title, the caller's actions and a close button, above the window's content.
class WindowFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTitleBarHeight = 44;
    static constexpr int kEdge = 8;

    WindowFrame(WindowManager& windowManager, const QString& title, QWidget* child,
                std::function<void()> onBack = {}, const QList<QWidget*>& actions = {},
                QWidget* parent = nullptr);

    QWidget* titleBar() const { return titleBar_; }
    IconButton* backButton() const { return back_; } // null without onBack
    IconButton* closeButton() const { return close_; }
    QLabel* titleLabel() const { return title_; }
    TitleDragArea* dragArea() const { return dragArea_; }
    QWidget* child() const { return child_; }

private:
    QWidget* titleBar_;
    IconButton* back_ = nullptr;
    IconButton* close_;
    QLabel* title_;
    TitleDragArea* dragArea_;
    QWidget* child_;
};

} // namespace kibu
