/*
 * Shows the water card and turns a preset click or a typed amount into one answer at a time.
 * Drinks go through answer(), which locks the controls, waits for the cubit and unlocks them; the
 * outcome comes separately, through the state stream into render(). Layout requests, shows and
 * resizes each queue a reportHeight(), which shortens the greeting first and then hands a changed
 * height to the callback.
 */
#include "presentation/features/water_card/water_card_view.h"

#include "core/utils/water_format.h"
#include "presentation/common/number_field.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kibu {
namespace {

// The character's rounded tile.
class Tile : public QWidget {
public:
    // The layout makes the child part of the tile, which then deletes it.
    explicit Tile(QWidget* child) {
        setFixedSize(64, 64);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(child, 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(qcolor(paletteOf(this).panel));
        p.drawRoundedRect(QRectF(rect()), 14, 14);
    }
};

QPushButton* button(const QString& text, const char* variant) {
    auto* b = new QPushButton(text);
    b->setProperty("variant", variant);
    return b;
}

} // namespace

WaterCardView::WaterCardView(std::unique_ptr<WaterCardCubit> cubit, const QString& greeting,
                             std::function<void(double)> reportHeight, QWidget* parent)
    : QWidget(parent)
    , cubit_(std::move(cubit))
    , report_(std::move(reportHeight))
    , greetingText_(greeting) {
    // paintEvent() fills the whole rectangle itself, so Qt's own background fill would be wasted.
    setAutoFillBackground(false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(12);

    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(new Tile(new PixelCharacter(SpriteAnimation::coffee, 56)), 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    greeting_ = makeLabel(greeting, TextStyle::label());
    greeting_->setWordWrap(true);
    // Ignoring the width hint stops a long greeting from widening the card; it wraps in the room
    // the row gives it.
    greeting_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    total_ = makeLabel(QString(), TextStyle::caption(), true);
    lines->addStretch(1);
    lines->addWidget(greeting_);
    lines->addWidget(total_);
    lines->addStretch(1);
    head->addLayout(lines, 1);
    column->addLayout(head);

    auto* presetRow = new QHBoxLayout;
    presetRow->setSpacing(8);
    // The number of buttons is fixed here, while their texts come from render().
    for (std::size_t i = 0; i < cubit_->state().presetsMl.size(); ++i) {
        auto* b = button(QString(), "filled");
        presetRow->addWidget(b, 1);
        presets_.push_back(b);
        // The handler keeps the index, not the amount, so a click uses the preset in the current
        // state. The bounds check covers a list that has become shorter than the row.
        connect(b, &QPushButton::clicked, this, [this, i] {
            const auto& presets = cubit_->state().presetsMl;
            if (i < presets.size())
                answer(presets[i]);
        });
    }
    column->addLayout(presetRow);

    typedRow_ = new QWidget;
    auto* typed = new QHBoxLayout(typedRow_);
    typed->setContentsMargins(0, 0, 0, 0);
    typed->setSpacing(8);
    //: Unit after the typed amount: millilitres
    amount_ = new NumberField(QString(), QCoreApplication::translate("WaterCard", "ml"));
    amount_->setRange(int(WaterCardCubit::kMinTypedMl), int(WaterCardCubit::kMaxTypedMl));
    amount_->edit()->setAccessibleName(QCoreApplication::translate("WaterCard", "Amount in ml"));
    //: Adds the typed amount of water as a drink
    add_ = button(QCoreApplication::translate("WaterCard", "Add"), "filled");
    typed->addWidget(amount_, 1);
    typed->addWidget(add_, 0, Qt::AlignTop);
    typedRow_->hide();
    column->addWidget(typedRow_);
    connect(amount_->edit(), &QLineEdit::textChanged, this, [this] { updateAdd(); });
    // Return works even while Add is disabled, so addTyped() and answer() check the amount and
    // busy_ themselves.
    connect(amount_->edit(), &QLineEdit::returnPressed, this, [this] { addTyped(); });
    connect(add_, &QPushButton::clicked, this, [this] { addTyped(); });

    error_ = makeLabel(
        QCoreApplication::translate("WaterCard", "Could not save that drink. Please try again."),
        TextStyle{12, QFont::Bold, qcolor(fixed_colors::danger)});
    error_->setWordWrap(true);
    error_->hide();
    column->addWidget(error_);

    auto* bottom = new QHBoxLayout;
    //: Opens a field to type another amount of water than the preset ones
    other_ = button(QCoreApplication::translate("WaterCard", "Other"), "text");
    skip_ = button(QCoreApplication::translate("WaterCard", "Skip for now"), "text");
    bottom->addWidget(other_);
    bottom->addStretch(1);
    bottom->addWidget(skip_);
    column->addLayout(bottom);
    connect(other_, &QPushButton::clicked, this, [this] { toggleTyped(); });
    connect(skip_, &QPushButton::clicked, this, [this] { cubit_->skip(); });

    subscription_ = cubit_->stream().listen([this](const WaterCardState& s) { render(s); });
    // The first draw is made directly and does not depend on the stream delivering the present
    // state.
    render(cubit_->state());
    // No edit has happened yet to trigger this, so Add gets its first enabled flag here.
    updateAdd();
}

WaterCardView::~WaterCardView() {
    // Cancelled before the close, so that no state can reach render() while the card is being torn
    // down.
    subscription_.cancel();
    cubit_->close();
}

void WaterCardView::render(const WaterCardState& state) {
    //: Water drunk today against the day's goal: %1 is a number (1,250), %2 an amount with its
    //: unit (2,000 ml)
    total_->setText(QCoreApplication::translate("WaterCard", "%1 of %2 today")
                        .arg(groupMl(state.todayMl), formatMl(state.goalMl)));
    // Stops at the shorter list, so a differing number of presets never reads past either end.
    for (std::size_t i = 0; i < presets_.size() && i < state.presetsMl.size(); ++i)
        presets_[i]->setText(formatMl(state.presetsMl[i]));
    // Showing or hiding the line changes the layout, which leads through event() to a new height
    // report.
    error_->setVisible(state.saveFailed);
}

std::optional<std::int64_t> WaterCardView::typedAmount() const {
    if (const auto v = amount_->value())
        return *v;
    return std::nullopt;
}

void WaterCardView::updateAdd() {
    add_->setEnabled(typedAmount().has_value() && !busy_);
}

void WaterCardView::toggleTyped() {
    // isVisibleTo() asks whether the row would show if the card did, so the toggle also works
    // while the window is hidden.
    typedRow_->setVisible(!typedRow_->isVisibleTo(this));
    if (typedRow_->isVisibleTo(this))
        amount_->edit()->setFocus(Qt::OtherFocusReason);
}

void WaterCardView::addTyped() {
    if (const auto ml = typedAmount())
        answer(*ml);
}

void WaterCardView::answer(std::int64_t ml) {
    if (busy_)
        return; // one drink at a time
    // Set before the coroutine starts, because it runs at once up to its first suspension and may
    // even finish there.
    busy_ = true;
    for (auto* b : presets_)
        b->setEnabled(false);
    updateAdd();
    // The lambda captures nothing on purpose: captures live in the closure, which is gone when
    // answer() returns, while parameters are copied into the coroutine's frame. The view is a
    // QPointer because the card may be deleted during the wait.
    auto run = [](WaterCardCubit* cubit, std::int64_t amount,
                  QPointer<WaterCardView> view) -> QCoro::Task<void> {
        co_await cubit->answer(amount); // failures end up in the state
        if (!view)
            co_return;
        // Failure unlocks the controls as well, so the user can try again.
        view->busy_ = false;
        for (auto* b : view->presets_)
            b->setEnabled(true);
        view->updateAdd();
    };
    // The returned task is dropped: a QCoro task starts eagerly and runs on without its task
    // object.
    run(cubit_.get(), ml, QPointer<WaterCardView>(this));
}

int WaterCardView::cardHeight() const {
    // The content's preferred height for the card's width, so that the window settles instead
    // of growing with each report.
    const int h = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                : layout()->totalSizeHint().height();
    return h;
}

void WaterCardView::reportHeight() {
    if (width() <= 0)
        return;
    // Has to come before measuring, since cutting the greeting can change the number of lines and
    // so the height.
    elideGreeting();
    const double h = cardHeight();
    // Ends the cycle of report, window resize and new report. Exact comparison works because the
    // heights are whole numbers.
    if (h == reported_)
        return;
    reported_ = h;
    if (report_)
        report_(h);
}

void WaterCardView::elideGreeting() {
    // At most two lines, cut with an ellipsis.
    const QFontMetrics metrics(greeting_->font());
    const int w = std::max(1, greeting_->width());
    // Starts from the full greeting each time, so a wider card gets back words that were cut
    // earlier.
    QString text = greetingText_;
    if (metrics.boundingRect(QRect(0, 0, w, 10000), Qt::TextWordWrap, text).height() >
        2 * metrics.lineSpacing()) {
        // Drops one character at a time until the text with its ellipsis fits. With a line spacing
        // of 18 the limit is 36, so three lines at 54 are cut back to two. At least one character
        // is kept.
        while (text.size() > 1 &&
               metrics.boundingRect(QRect(0, 0, w, 10000), Qt::TextWordWrap, text + QChar(0x2026))
                       .height() > 2 * metrics.lineSpacing())
            text.chop(1);
        text = text.trimmed() + QChar(0x2026);
    }
    // Setting the text requests a new layout, which queues another report, so an unchanged text is
    // left alone.
    if (greeting_->text() != text)
        greeting_->setText(text);
    // A screen reader gets the whole greeting even when the visible one is cut.
    greeting_->setAccessibleName(greetingText_);
}

bool WaterCardView::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // After the layout settles (a row shown or hidden, a line wrapped), tell the window.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        QTimer::singleShot(0, this, [this] { reportHeight(); });
    return handled;
}

void WaterCardView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Waits for the event loop so that the callback does not run inside the resize. With this as
    // context, the call is dropped if the card is deleted first.
    QTimer::singleShot(0, this, [this] { reportHeight(); });
}

void WaterCardView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), qcolor(paletteOf(this).background));
}

} // namespace kibu
