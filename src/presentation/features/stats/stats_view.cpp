/*
 * Builds the whole stats window once, in the constructor, and afterwards keeps updating the same
 * widgets from snapshots. render() runs for the state the cubit holds at the start and then for
 * each one its stream delivers; it hands the water part to renderWater() when the snapshot has
 * one. User actions travel the other way: undo calls the cubit, and export asks its questions
 * through ExportDialogs before it calls the exporter. Both tell the user about a failure through
 * showMessage().
 */
#include "presentation/features/stats/stats_view.h"

#include "core/log.h"
#include "core/utils/time_format.h"
#include "core/utils/water_format.h"
#include "presentation/common/accessibility.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/common/scaled_box.h"
#include "presentation/common/transient_message.h"
#include "presentation/common/window_frame.h"
#include "presentation/features/stats/model/history_export.h"
#include "presentation/features/stats/model/stats_cubit.h"
#include "presentation/features/stats/model/stats_texts.h"
#include "presentation/features/stats/stats_charts.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <qcoro/qcorotask.h>

namespace kibu {
namespace {

// A rounded surface card: the stats cards, the month and the water today.
class Panel : public QWidget {
public:
    explicit Panel(QWidget* parent = nullptr)
        : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const AppPalette palette = paletteOf(this);
        p.setPen(QPen(qcolor(palette.border), 1));
        p.setBrush(qcolor(palette.surface));
        // The pen is 1 px wide and centred on the path, so the path runs half a pixel inside the
        // widget: at 0.5 the line covers 0 to 1. On the bare rect the outer half of the border
        // would be clipped away.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    }
};

// The character's speech bubble.
class Bubble : public QLabel {
public:
    Bubble() {
        setWordWrap(true);
        setMargin(12);
        applyTextStyle(this, TextStyle::emphasis());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            // The inner block ends this painter before QLabel::paintEvent() opens its own, because
            // a widget can have only one active painter at a time. The order also matters to the
            // eye: the bubble goes down first and the label draws its text over it.
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            const AppPalette palette = paletteOf(this);
            p.setPen(QPen(qcolor(palette.border), 1));
            p.setBrush(qcolor(palette.panel));
            p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        }
        QLabel::paintEvent(event);
    }
};

QPushButton* textButton(const QString& text) {
    auto* b = new QPushButton(text);
    b->setProperty("variant", "text");
    return b;
}

// A card's muted label under its value; a longer language takes a second line rather than
// pushing the row of cards past the window.
QLabel* caption(const QString& text) {
    auto* label = makeLabel(text, TextStyle::caption(), /*muted=*/true);
    label->setWordWrap(true);
    return label;
}

} // namespace

ExportDialogs ExportDialogs::standard() {
    return {[](QWidget* parent) {
                // A cancelled dialog returns an empty string, which exportHistory() takes as the
                // end of the export.
                return QFileDialog::getExistingDirectory(
                    parent, QCoreApplication::translate("Stats", "Export history to"),
                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
            },
            [](QWidget* parent, const QStringList& existing) {
                // Any answer other than Yes comes back as false, and Cancel is the default button,
                // so pressing Enter at once replaces nothing. The number of files is passed only
                // to pick the singular or plural wording; the names themselves go into %1.
                return QMessageBox::question(
                           parent, QCoreApplication::translate("Stats", "Replace files?"),
                           //: %1 lists the file names. English: "This folder already has %1. Replace it?" / "... Replace them?"
                           QCoreApplication::translate("Stats", "This folder already has %1. Replace them?",
                                                       nullptr, int(existing.size()))
                               .arg(existing.join(QStringLiteral(", "))),
                           QMessageBox::Yes | QMessageBox::Cancel,
                           QMessageBox::Cancel) == QMessageBox::Yes;
            }};
}

// The view takes ownership of the cubit and the exporter, while onBack is moved on into the window
// frame. The body is put together from top to bottom, and the subscription comes last.
StatsView::StatsView(std::unique_ptr<StatsCubit> cubit, WindowManager& windowManager,
                     std::optional<QString> name, std::function<void()> onBack,
                     std::unique_ptr<HistoryExport> exporter, ExportDialogs dialogs,
                     QWidget* parent)
    : QWidget(parent)
    , cubit_(std::move(cubit))
    , name_(std::move(name))
    , exporter_(std::move(exporter))
    , dialogs_(std::move(dialogs)) {
    // The view fills the background itself; the scroll area's viewport and the body are made
    // transparent further down so that this one shows through.
    setAutoFillBackground(true);
    export_ = textButton(QCoreApplication::translate("Stats", "Export CSV"));
    export_->setToolTip(QCoreApplication::translate("Stats", "Save your history as CSV files"));
    connect(export_, &QPushButton::clicked, this, [this] { exportHistory(); });

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(16);

    // Four cards: a large value over a muted label.
    auto* cards = new QHBoxLayout;
    cards->setSpacing(12);
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools and leaves them as they
    // are; the lookup happens at translate() inside the loop. The order here must match the list
    // of values in render(), which fills the cards by index.
    for (const char* label :
         {QT_TRANSLATE_NOOP("Stats", "Breaks today"), QT_TRANSLATE_NOOP("Stats", "Focus time today"),
          QT_TRANSLATE_NOOP("Stats", "Current streak"), QT_TRANSLATE_NOOP("Stats", "Skips used today")}) {
        auto* card = new Panel;
        auto* inner = new QVBoxLayout(card);
        inner->setContentsMargins(14, 12, 14, 12);
        auto* value = makeLabel(QString(), TextStyle::bigNumber());
        value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        inner->addWidget(new FitBox(value));
        const QString text = QCoreApplication::translate("Stats", label);
        inner->addWidget(caption(text));
        // The translated label stays with the card so that render() can join it with the value for
        // a screen reader.
        card->setProperty("cardLabel", text);
        cards->addWidget(card, 1);
        // Both lists grow together, so one index means the same card in each; render() relies on
        // that. The eye rest card below is in neither of them.
        cardValues_.push_back(value);
        cards_.push_back(card);
    }
    {
        // A fifth card, only while eye rests are on: those taken, and under them those skipped.
        eyeRestCard_ = new Panel;
        auto* inner = new QVBoxLayout(eyeRestCard_);
        inner->setContentsMargins(14, 12, 14, 12);
        eyeRestValue_ = makeLabel(QString(), TextStyle::bigNumber());
        eyeRestValue_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        inner->addWidget(new FitBox(eyeRestValue_));
        inner->addWidget(caption(QCoreApplication::translate("Stats", "Eye rests today")));
        eyeRestSkipped_ = caption(QString());
        inner->addWidget(eyeRestSkipped_);
        // A hidden widget takes no room in a layout, so until render() shows this card the other
        // four share the full width.
        eyeRestCard_->hide();
        cards->addWidget(eyeRestCard_, 1);
    }
    column->addLayout(cards);

    // Breaks of the week (11 parts) beside the month grid (8 parts), 330 high.
    auto* charts = new QHBoxLayout;
    charts->setSpacing(12);
    weekChart_ = new WeekChart(QCoreApplication::translate("Stats", "Breaks this week"));
    auto* month = new Panel;
    auto* monthColumn = new QVBoxLayout(month);
    monthColumn->setContentsMargins(16, 8, 16, 16);
    auto* monthTitle = makeLabel(QString(), TextStyle::label());
    monthTitle->setObjectName(QStringLiteral("monthTitle"));
    monthTitle->setFixedHeight(40);
    monthGrid_ = new MonthGrid;
    monthNote_ = makeLabel(QString(), TextStyle::caption(), true);
    monthNote_->setWordWrap(true);
    monthColumn->addWidget(monthTitle);
    monthColumn->addWidget(monthGrid_);
    monthColumn->addStretch(1);
    monthColumn->addWidget(monthNote_);
    // The stretch factors divide what is left after the 12 px gap, as far as the minimum widths
    // allow. In a row 772 px wide, 760 px remain: 440 for the chart and 320 for the month.
    charts->addWidget(weekChart_, 11);
    charts->addWidget(month, 8);
    auto* chartRow = new QWidget;
    chartRow->setFixedHeight(330);
    chartRow->setLayout(charts);
    // A layout set on a widget takes its margins from the style unless told otherwise, which would
    // indent this row against the cards above it.
    charts->setContentsMargins(0, 0, 0, 0);
    column->addWidget(chartRow);

    // The water section: today in a card (8 parts), the chart (11 parts), 300 high.
    waterSection_ = new QWidget;
    waterSection_->setFixedHeight(300);
    auto* water = new QHBoxLayout(waterSection_);
    water->setContentsMargins(0, 0, 0, 0);
    water->setSpacing(12);
    auto* today = new Panel;
    auto* todayColumn = new QVBoxLayout(today);
    todayColumn->setContentsMargins(16, 16, 16, 12);
    auto* ringRow = new QHBoxLayout;
    ring_ = new WaterRing;
    auto* figures = new QVBoxLayout;
    figures->addWidget(makeLabel(QCoreApplication::translate("Stats", "Water today"), TextStyle::label()));
    waterAmount_ = makeLabel(QString(), TextStyle::body());
    // Figures are created empty throughout; renderWater() writes them, and does so before they
    // matter, since a snapshot without water hides the section.
    waterStreak_ = makeLabel(QString(), TextStyle::caption(), true);
    figures->addWidget(waterAmount_);
    figures->addWidget(waterStreak_);
    figures->addStretch(1);
    ringRow->addWidget(ring_);
    ringRow->addSpacing(12);
    ringRow->addLayout(figures, 1);
    todayColumn->addLayout(ringRow);
    todayColumn->addStretch(1);
    waterCounts_ = makeLabel(QString(), TextStyle::caption(), true);
    todayColumn->addWidget(waterCounts_);
    auto* lastRow = new QHBoxLayout;
    lastDrink_ = makeLabel(QString(), TextStyle::caption());
    undo_ = textButton(QCoreApplication::translate("Stats", "Undo"));
    undo_->setAccessibleDescription(QCoreApplication::translate("Stats", "Remove today's last drink"));
    connect(undo_, &QPushButton::clicked, this, [this] { undoLastWater(); });
    lastRow->addWidget(lastDrink_, 1);
    lastRow->addWidget(undo_);
    todayColumn->addLayout(lastRow);
    waterChart_ = new WaterChart;
    // The same 8 to 11 split as in the row above, but mirrored: here the narrow card is on the
    // left.
    water->addWidget(today, 8);
    water->addWidget(waterChart_, 11);
    column->addWidget(waterSection_);

    // The character and its line.
    auto* mascotRow = new QHBoxLayout;
    // The animation given here is only a start; render() picks the one that fits the streak.
    mascot_ = new PixelCharacter(SpriteAnimation::thumbsUp, 64);
    bubble_ = new Bubble;
    mascotRow->addWidget(mascot_, 0, Qt::AlignVCenter);
    mascotRow->addWidget(bubble_, 1, Qt::AlignVCenter);
    column->addLayout(mascotRow);
    // Takes up spare height at the bottom, so that in a tall window the sections keep together at
    // the top.
    column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidget(body);
    // The body follows the viewport's width, which is why the horizontal scroll bar can stay off:
    // content has to wrap or shrink sideways, and only the height scrolls.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // This has to come after setWidget(), which switches the background fill on for the widget it
    // takes over.
    body->setAutoFillBackground(false);

    auto* frame = new WindowFrame(windowManager, QCoreApplication::translate("Stats", "Stats"), scroll, std::move(onBack),
                                  {export_});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    monthTitle_ = monthTitle;
    // Subscribing has to wait until the widgets exist, because render() writes to them through the
    // member pointers, monthTitle_ included, and these are not set before the code above has run.
    subscription_ = cubit_->stream().listen([this](const StatsLoaded& state) { render(state); });
    // Shows the state the cubit already has, without waiting for the next one to be published.
    render(cubit_->state());
}

// Cancelling first ensures that nothing the cubit might publish while closing still calls render()
// through the captured pointer. Both steps run in the body, while the members are all still alive.
StatsView::~StatsView() {
    subscription_.cancel();
    cubit_->close();
}

SegmentedButtons* StatsView::rangeSwitch() const {
    return waterChart_->selector();
}

// The range belongs to the chart and is no part of StatsLoaded, so a new snapshot does not carry
// one and this has to ask the chart.
WaterRange StatsView::waterRange() const {
    return waterChart_->range();
}

// Covers only the cards in cardValues_; the figures of the eye rest card are not in the list.
QStringList StatsView::cardValues() const {
    QStringList out;
    for (auto* label : cardValues_)
        out << label->text();
    return out;
}

QString StatsView::mascotText() const {
    return bubble_->text();
}

// The very first show is skipped, since the constructor has just rendered the cubit's state. From
// the second one on, the cubit is told.
void StatsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown again after a while away: today may have moved on.
    if (shownBefore_)
        cubit_->windowShown();
    shownBefore_ = true;
}

void StatsView::render(const StatsLoaded& state) {
    // One entry for each card made in the constructor, in the same order. The loop runs over the
    // cards, so a card added there without a value here would read past the end of this list.
    const QStringList values{QString::number(state.today.breaksTaken),
                             formatFocusMinutes(state.today.focusMinutes),
                             streakLabel(state.streak), QString::number(state.today.skipsUsed)};
    for (std::size_t i = 0; i < cardValues_.size(); ++i) {
        cardValues_[i]->setText(values[qsizetype(i)]);
        // Read as one: "Breaks today: 3".
        //: read by a screen reader: %1 is a card's label, %2 its value
        cards_[i]->setAccessibleName(QCoreApplication::translate("Stats", "%1: %2")
                                         .arg(cards_[i]->property("cardLabel").toString(),
                                              values[qsizetype(i)]));
    }
    // Without eye rests the card is hidden and keeps its old texts; they are written again before
    // it matters, in the same call that shows it.
    eyeRestCard_->setVisible(state.eyeRests.has_value());
    if (state.eyeRests) {
        const QString taken = QString::number(state.eyeRests->taken);
        //: eye rests skipped today, e.g. "2 skipped"
        const QString skipped = QCoreApplication::translate("Stats", "%1 skipped").arg(state.eyeRests->skipped);
        eyeRestValue_->setText(taken);
        eyeRestSkipped_->setText(skipped);
        //: read by a screen reader: %1 is how many eye rests were taken, %2 the "%1 skipped" text
        eyeRestCard_->setAccessibleName(
            QCoreApplication::translate("Stats", "Eye rests today: %1, %2").arg(taken, skipped));
    }

    // The week is split into two lists in step: the label and the bar at one index belong to the
    // same day.
    std::vector<QDate> dates;
    std::vector<std::int64_t> breaks;
    for (const WeekDay& d : state.week) {
        dates.push_back(d.date);
        breaks.push_back(d.breaks);
    }
    weekChart_->setData(QCoreApplication::translate("Stats", "Breaks this week"), weekLabels(dates), breaks,
                        state.dailyGoal, [](std::int64_t v) { return QString::number(v); });
    //: %1 is this month's name, e.g. "March streak"
    monthTitle_->setText(QCoreApplication::translate("Stats", "%1 streak").arg(state.monthName));
    monthGrid_->setDays(state.month);
    monthNote_->setText(
        QCoreApplication::translate("Stats", "Filled days hit the daily break goal (%1).").arg(state.dailyGoal));

    // The section disappears as a whole when the snapshot has no water, and renderWater() is then
    // not called, as there would be nothing to dereference.
    waterSection_->setVisible(bool(state.water));
    if (state.water)
        renderWater(*state.water);

    // A streak of 6 still gets the thumbs up; from 7 on the streak animation plays.
    mascot_->setAnimation(state.streak < 7 ? SpriteAnimation::thumbsUp : SpriteAnimation::streak);
    bubble_->setText(mascotMessage(state, name_));
}

// Called only with water present. A goal of zero or less counts as none: the amount then stands
// alone, without "of" and a goal after it.
void StatsView::renderWater(const WaterStats& water) {
    ring_->setAmounts(water.todayMl, water.goalMl);
    //: water drunk today against the goal, e.g. "1,250 of 2,000 ml"
    waterAmount_->setText(water.goalMl > 0 ? QCoreApplication::translate("Stats", "%1 of %2")
                                                 .arg(groupMl(water.todayMl), formatMl(water.goalMl))
                                           : formatMl(water.todayMl));
    //: %1 is the streak's length, e.g. "3 days"
    waterStreak_->setText(QCoreApplication::translate("Stats", "Hydration streak: %1").arg(streakLabel(water.streak)));
    //: water cards today: %1 answered with a drink, %2 skipped
    waterCounts_->setText(QCoreApplication::translate("Stats", "%1 answered · %2 skipped")
                              .arg(QString::number(water.drinksToday), QString::number(water.skippedToday)));
    if (water.lastDrink) {
        // Going through QTime lets QLocale write the time in the default locale's short form, so
        // five past two in the afternoon becomes 14:05 in German and 2:05 PM in American English.
        // Seconds are left out.
        const LocalDateTime t = water.lastDrink->time;
        //: the last drink today: %1 is the amount (e.g. "250 ml"), %2 the time (e.g. "14:05")
        lastDrink_->setText(QCoreApplication::translate("Stats", "Last: %1 at %2")
                                .arg(formatMl(water.lastDrink->ml),
                                     QLocale().toString(QTime(t.hour(), t.minute()),
                                                        QLocale::ShortFormat)));
        // One label serves both cases, so each branch sets the style as well as the text.
        // Otherwise the muted look of the empty case would stay after the first drink.
        applyTextStyle(lastDrink_, TextStyle::caption());
    } else {
        lastDrink_->setText(QCoreApplication::translate("Stats", "Nothing logged yet today"));
        applyTextStyle(lastDrink_, TextStyle::caption(), true);
    }
    // Undo is offered only while there is a last drink today to take back.
    undo_->setVisible(bool(water.lastDrink));

    waterChart_->setWater(water);
}

void StatsView::showMessage(const QString& text) {
    TransientMessage::post(this, text);
}

void StatsView::undoLastWater() {
    // The coroutine captures nothing and gets what it needs as parameters. Parameters are copied
    // into the coroutine's own frame, whereas captures would live in this lambda, which is gone
    // once undoLastWater() returns, possibly while the task is still suspended.
    auto run = [](StatsCubit* cubit, QPointer<StatsView> view) -> QCoro::Task<void> {
        try {
            // Success shows no message from here; only an exception leads to one.
            co_await cubit->undoLastWater();
        } catch (const std::exception& error) {
            // Logged before the view is checked, so the failure is recorded even if the window has
            // been closed meanwhile.
            logLine("StatsView", QStringLiteral("undo failed: ") + QString::fromUtf8(error.what()));
            // The QPointer turns null when the view is destroyed, which can happen during the wait
            // above.
            if (view)
                view->showMessage(QCoreApplication::translate("Stats", "Could not undo the drink"));
        }
    };
    // The returned task is not awaited, so the click handler goes on without waiting for the undo
    // to finish.
    run(cubit_.get(), QPointer<StatsView>(this));
}

void StatsView::exportHistory() {
    // Runs straight through on the calling thread. Leaving either dialog without agreeing ends the
    // export silently, before anything is written.
    const QString folder = dialogs_.chooseFolder(this);
    if (folder.isEmpty())
        return;
    // Looked up before writing, so that the user is asked only when there is something to replace,
    // and with the names of the files concerned.
    const QStringList existing = HistoryExport::existingIn(folder);
    if (!existing.isEmpty() && !dialogs_.confirmReplace(this, existing))
        return;
    try {
        exporter_->writeTo(folder);
        // Reached only if writeTo() did not throw, so the message is never shown for a failed
        // export.
        showMessage(QCoreApplication::translate("Stats", "History exported"));
    } catch (const std::exception& error) {
        logLine("StatsView", QStringLiteral("export failed: ") + QString::fromUtf8(error.what()));
        //: %1 is the reason
        showMessage(QCoreApplication::translate("Stats", "Could not export: %1").arg(QString::fromUtf8(error.what())));
    }
}

} // namespace kibu
