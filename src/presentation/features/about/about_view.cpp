/*
 * Lays out the about screen inside a WindowFrame: a scrolling page with the character, version and
 * note, then a history line and a bar of buttons. Text that depends on the state is written only
 * in render, which runs once at the end of construction and again for each state from the cubit's
 * stream. The site and share buttons start coroutines that can outlive the view, so these carry
 * their own copy of the actions and a guarded pointer to the view. Failures are logged, and the
 * user is told if the view still exists.
 */
#include "presentation/features/about/about_view.h"

#include "core/log.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/common/transient_message.h"
#include "presentation/common/window_frame.h"
#include "presentation/features/about/acknowledgements_dialog.h"
#include "presentation/features/about/model/about_texts.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kibu {
namespace {

// A square in a palette colour with a border outline and rounded corners.
class Tile : public QWidget {
public:
    Tile(int side, bool panelColour)
        : panel_(panelColour) {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const AppPalette palette = paletteOf(this);
        p.setPen(QPen(qcolor(palette.border), 1));
        p.setBrush(qcolor(panel_ ? palette.panel : palette.surface));
        // The half-pixel inset centres the 1 px pen on pixel centres, so the outline stays sharp
        // and inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
    }

private:
    bool panel_;
};

// The button bar's background.
class Bar : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), qcolor(paletteOf(this).panel));
    }
};

// Comes without a parent; the layout that takes it gives it one.
QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

} // namespace

QString AboutView::footer() {
    return QCoreApplication::translate("About", "Made with care for people who sit a lot.");
}

// Until the state has a version, the line is the footer alone.
QString AboutView::mutedLine(const AboutState& state) {
    return state.version ? state.version->label() + QStringLiteral("   ") + footer() : footer();
}

AboutView::AboutView(std::unique_ptr<AboutCubit> cubit, WindowManager& windowManager,
                     AboutActions actions, QWidget* parent)
    : QWidget(parent)
    , cubit_(std::move(cubit))
    , actions_(std::move(actions)) {
    setAutoFillBackground(true);

    auto* top = new QWidget;
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(28, 24, 28, 16);
    row->setSpacing(24);
    auto* tile = new Tile(160, true);
    auto* tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    auto* character = new PixelCharacter(SpriteAnimation::wave, 128);
    //: read by a screen reader: the mascot, Kibu, waving
    character->setAccessibleName(QCoreApplication::translate("About", "Kibu waving"));
    tileLayout->addWidget(character, 0, Qt::AlignCenter);
    row->addWidget(tile, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(makeLabel(QStringLiteral("Kibu"), {32, QFont::Bold}));
    // Left empty here and filled by render, as is history_ below.
    versionLine_ = makeLabel(QString(), TextStyle::caption(), true);
    versionLine_->setWordWrap(true);
    text->addWidget(versionLine_);
    auto* note = makeLabel(aboutNote(), TextStyle::body());
    note->setWordWrap(true);
    text->addSpacing(6);
    text->addWidget(note);
    text->addStretch(1);
    row->addLayout(text, 1);

    auto* scroll = new QScrollArea;
    scroll->setWidget(top);
    // Lets the page take the viewport's width, so its word-wrapped labels break to fit the window.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which turns this property on for the widget it takes. With both
    // fills off, the view's own background shows through.
    top->setAutoFillBackground(false);

    history_ = makeLabel(QString(), TextStyle::cardTitle());
    history_->setAlignment(Qt::AlignCenter);
    history_->setWordWrap(true);
    history_->setContentsMargins(24, 14, 24, 14);

    auto* bar = new Bar;
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(16, 14, 16, 14);
    buttons->setSpacing(12);
    visit_ = new QPushButton(QCoreApplication::translate("About", "Visit website"));
    share_ = new QPushButton(QCoreApplication::translate("About", "Share Kibu"));
    acknowledgements_ = new QPushButton(QCoreApplication::translate("About", "Acknowledgements"));
    buttons->addStretch(1);
    for (auto* b : {visit_, share_, acknowledgements_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    connect(visit_, &QPushButton::clicked, this, [this] { visit(); });
    connect(share_, &QPushButton::clicked, this, [this] { share(); });
    connect(acknowledgements_, &QPushButton::clicked, this, [this] { showAcknowledgements(); });

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Only the page stretches, so the history line and the buttons stay in view below it while it
    // scrolls.
    column->addWidget(scroll, 1);
    column->addWidget(divider());
    column->addWidget(history_);
    column->addWidget(divider());
    column->addWidget(bar);

    // Reads actions_, not the parameter, which was moved from in the initialiser list. An empty
    // back callback gives a frame without a back button.
    auto* frame = new WindowFrame(windowManager, QCoreApplication::translate("About", "About"), body, actions_.back);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    subscription_ = cubit_->stream().listen([this](const AboutState& s) { render(s); });
    // Fills the labels from the state held now, without waiting for the stream to bring one.
    render(cubit_->state());
}

// The subscription ends before the cubit closes, so closing it cannot call render on a view that
// is being destroyed.
AboutView::~AboutView() {
    subscription_.cancel();
    cubit_->close();
}

void AboutView::render(const AboutState& state) {
    versionLine_->setText(mutedLine(state));
    history_->setText(historyLine(state));
}

// The lambda captures nothing and takes its data as parameters by value, because parameters are
// copied into the coroutine's frame while captures would be lost with the lambda. A QCoro task
// starts at once and runs on after its Task object is dropped, so the result needs no keeping.
void AboutView::visit() {
    auto run = [](AboutActions actions, QPointer<AboutView> view) -> QCoro::Task<void> {
        try {
            co_await actions.visitSite();
        } catch (const std::exception& error) {
            logLine("AboutView",
                    QStringLiteral("could not open the site: ") + QString::fromUtf8(error.what()));
            // The view may have been closed during the wait; the QPointer is null then and the
            // message is left out.
            if (view)
                TransientMessage::post(view, QCoreApplication::translate("About", "Could not open the website"));
        }
    };
    run(actions_, QPointer<AboutView>(this));
}

// Works as visit does, but reports success as well. copied stays false after an exception, so a
// thrown error and a plain false result show the same message, and only the exception is logged.
void AboutView::share() {
    auto run = [](AboutActions actions, QPointer<AboutView> view) -> QCoro::Task<void> {
        bool copied = false;
        try {
            copied = co_await actions.shareSite();
        } catch (const std::exception& error) {
            logLine("AboutView",
                    QStringLiteral("could not copy the link: ") + QString::fromUtf8(error.what()));
        }
        if (view)
            TransientMessage::post(view, copied ? QCoreApplication::translate("About", "Link copied")
                                                : QCoreApplication::translate("About", "Could not copy the link"));
    };
    run(actions_, QPointer<AboutView>(this));
}

// open() returns at once, so the dialog must live on the heap; it deletes itself on closing, or
// goes with the view as its child. Without a version yet, it gets an empty string.
void AboutView::showAcknowledgements() {
    const auto& version = cubit_->state().version;
    auto* dialog = new AcknowledgementsDialog(version ? version->label() : QString(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace kibu
