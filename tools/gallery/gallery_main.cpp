// kibu-gallery [--language CODE] OUT_DIR: renders every common control and every screen in the
// light and the dark palette to PNG files, for looking at them side by side; with a language,
// only the screens, in that language.

#include "core/i18n/languages.h"
#include "core/i18n/translations.h"
#include "data/repositories/settings_repository.h"
#include "di/service_locator.h"
#include "di/service_locator_setup.h"
#include "platform/window_manager.h"
#include "presentation/app/app_widget.h"
#include "presentation/app/fonts.h"
#include "presentation/common/badge.h"
#include "presentation/common/dashed_border_painter.h"
#include "presentation/common/option_card.h"
#include "presentation/common/pill_chip.h"
#include "presentation/common/pill_choice.h"
#include "presentation/common/pixel_character/pixel_character.h"
#include "presentation/common/pixel_character/sprite_gallery.h"
#include "presentation/common/progress_ring.h"
#include "presentation/common/segment_dots.h"
#include "presentation/common/segmented_buttons.h"
#include "presentation/common/setting_row.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/common/window_frame.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"
#include "pseudo_translator.h"
#include "screen_catalogue.h"
#include "toolkit_sheets.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <qcoro/qcorotask.h>

namespace kibu {
namespace {

// The gallery's windows go nowhere.
WindowManager& stillWindow = galleryWindow();

// A chip drawn the way the break screen shows a skip that is still locked.
class LockedChip : public QWidget {
public:
    explicit LockedChip(const QString& text)
        : text_(text) {
        setFont(TextStyle::label().font());
        // The font is set before this because the width is measured with the chip's own font
        // metrics. The text is drawn centred, so the 40 extra pixels leave 20 on each side.
        setFixedSize(fontMetrics().horizontalAdvance(text) + 40, 40);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The colour is looked up on each paint rather than stored in the constructor, so one
        // muted tone taken from the current palette serves both the dashes and the text.
        const QColor muted = qcolor(paletteOf(this).mutedText);
        DashedBorderPainter{muted}.paint(painter, QSizeF(size()));
        painter.setPen(muted);
        painter.drawText(rect(), Qt::AlignCenter, text_);
    }

private:
    QString text_;
};

// Starts from a muted caption label and edits a copy of its font: QFont is a value, so the heavier
// weight and wider spacing take effect only once the copy is set back on the label. The returned
// label has no parent until a layout takes it.
QLabel* heading(const QString& text) {
    auto* label = makeLabel(text, TextStyle::caption(), /*muted=*/true);
    QFont f = label->font();
    f.setWeight(QFont::DemiBold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    label->setFont(f);
    label->setText(text.toUpper());
    return label;
}

QPushButton* button(const QString& text, const char* variant = nullptr) {
    auto* b = new QPushButton(text);
    // Without a variant the property stays unset, which is how the sheets ask for the default
    // button; "filled" and "text" select the other two looks.
    if (variant)
        b->setProperty("variant", QString::fromLatin1(variant));
    return b;
}

// Puts parentless widgets side by side. The layout is built on w, so addWidget makes each item a
// child of w and w deletes them with itself. The stretch at the end takes the spare width and
// keeps the items packed at the left at their own sizes.
QWidget* row(std::initializer_list<QWidget*> widgets, int spacing = 10) {
    auto* w = new QWidget;
    auto* layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* item : widgets)
        layout->addWidget(item);
    layout->addStretch(1);
    return w;
}

// --- the sheets --------------------------------------------------------------------------

QWidget* windowFrames() {
    // Like the other sheet builders, this returns a widget without a parent; render() adopts it
    // and deletes it once the picture is written.
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(16);
    // Builds one sample frame. The back flag chooses between a callback that does nothing and an
    // empty std::function, so the frame can tell "has a back action" from "has none" although
    // nothing here is ever clicked. The action flag adds one chip to the title bar's list.
    auto frame = [](const QString& title, bool back, bool action) {
        auto* body = new QWidget;
        body->setAutoFillBackground(true);
        auto* inner = new QVBoxLayout(body);
        inner->setContentsMargins(20, 16, 20, 16);
        inner->addWidget(makeLabel(QStringLiteral("Window content goes here."), TextStyle::body()));
        inner->addWidget(makeLabel(QStringLiteral("A second, quieter line of text."),
                                   TextStyle::caption(), true));
        inner->addStretch(1);
        QList<QWidget*> actions;
        if (action)
            actions << new PillChip(QStringLiteral("Today"), true, {});
        auto* f =
            new WindowFrame(stillWindow, title, body,
                            back ? std::function<void()>([] {}) : std::function<void()>{}, actions);
        f->setFixedSize(380, 150);
        return f;
    };
    column->addWidget(heading(QStringLiteral("Window frame")));
    column->addWidget(frame(QStringLiteral("Kibu"), false, false));
    column->addWidget(frame(QStringLiteral("Settings"), true, false));
    column->addWidget(frame(QStringLiteral("Stats"), true, true));
    return page;
}

QWidget* optionCards() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(10);
    column->addWidget(heading(QStringLiteral("Option card, badge at the title's end")));
    column->addWidget(new OptionCard(QStringLiteral("Easy"),
                                     QStringLiteral("Snooze and skip whenever you like."), false,
                                     [] {}));
    column->addWidget(new OptionCard(
        QStringLiteral("Medium"), QStringLiteral("Snooze once, skip after most of the break."),
        true, [] {}, QStringLiteral("Recommended")));
    column->addWidget(new OptionCard(QStringLiteral("Hard"),
                                     QStringLiteral("No snoozing, no skipping. Emergencies only."),
                                     false, [] {}));
    column->addSpacing(8);
    column->addWidget(heading(QStringLiteral("Option card, badge below")));
    column->addWidget(new OptionCard(
        QStringLiteral("50 min focus · 5 min break"),
        QStringLiteral("A calm rhythm for long stretches of work."), false, [] {},
        QStringLiteral("Recommended"), true));
    column->addWidget(new OptionCard(
        QStringLiteral("25 min focus · 5 min break"),
        QStringLiteral("Short sprints with frequent pauses."), true, [] {},
        QStringLiteral("Recommended"), true));
    // The fixed width decides how wide the picture is and where the card texts wrap. With the 24
    // pixel margins of render() the page is 420 + 2 * 24 = 468 wide, and the PNG is 936 pixels
    // wide at twice the size.
    page->setFixedWidth(420);
    return page;
}

QWidget* chips() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(12);
    column->addWidget(heading(QStringLiteral("Pill choice")));
    // The second argument is the chosen value itself, not an index, so it has to be one of the
    // listed minutes to mark a pill. The first function turns a value into its caption, 50 into
    // "50 min"; the second would receive a new choice and ignores it.
    auto* minutes = new PillChoice<int>(
        {15, 25, 30, 45, 50, 60, 90}, 50,
        [](const int& m) { return QStringLiteral("%1 min").arg(m); }, [](const int&) {});
    column->addWidget(minutes);
    column->addWidget(heading(QStringLiteral("Pill choice, nothing selected")));
    column->addWidget(new PillChoice<QString>(
        {QStringLiteral("☕ Coffee"), QStringLiteral("🥪 Lunch"), QStringLiteral("🚶 Walk"),
         QStringLiteral("Custom")},
        QString(), [](const QString& s) { return s; }, [](const QString&) {}));
    column->addWidget(heading(QStringLiteral("Dashed outline (locked skip)")));
    column->addWidget(row({new LockedChip(QStringLiteral("🔒 Skip unlocks at 60%")),
                           new PillChip(QStringLiteral("Snooze 5 min"), false, {})}));
    column->addWidget(heading(QStringLiteral("Badge")));
    column->addWidget(row({new Badge(QStringLiteral("Recommended"), false)}));
    page->setFixedWidth(420);
    return page;
}

QWidget* settingRows() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // The rows bring their own height, so the column adds no gap between them; only the heading
    // gets 4 pixels of air below it.
    column->setSpacing(0);
    column->addWidget(heading(QStringLiteral("Setting row")));
    column->addSpacing(4);
    column->addWidget(SettingRow::toggle(QStringLiteral("Heads-up before breaks"),
                                         QStringLiteral("A small card one minute before a break."),
                                         true, {}));
    column->addWidget(SettingRow::toggle(
        QStringLiteral("Sounds"), QStringLiteral("A soft chime when a break begins."), false, {}));
    auto* slider = new QSlider(Qt::Horizontal);
    // setValue() clamps to the range in force at that moment, so the range goes first here and for
    // the other sliders.
    slider->setRange(0, 100);
    slider->setValue(60);
    slider->setFixedWidth(150);
    column->addWidget(new SettingRow(QStringLiteral("Skip unlocks at"),
                                     QStringLiteral("How much of the break comes first."), slider));
    auto* seg = new SegmentedButtons(
        {QStringLiteral("Light"), QStringLiteral("Dark"), QStringLiteral("System")}, 2, {});
    column->addWidget(new SettingRow(QStringLiteral("Appearance"),
                                     QStringLiteral("Follow the desktop, or choose."), seg, false));
    page->setFixedWidth(480);
    return page;
}

QWidget* stockControls() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(12);
    column->addWidget(heading(QStringLiteral("Buttons")));
    // Made ahead of the row because setEnabled() returns nothing and so cannot be chained inside
    // the initializer list.
    auto* disabled = button(QStringLiteral("Disabled"), "filled");
    disabled->setEnabled(false);
    column->addWidget(
        row({button(QStringLiteral("Start focus"), "filled"), button(QStringLiteral("Step away")),
             button(QStringLiteral("Not now"), "text"), disabled}));
    column->addWidget(heading(QStringLiteral("Inputs")));
    // One input is left empty to show the placeholder and the other holds real text, so both text
    // colours appear in the picture.
    auto* name = new QLineEdit;
    name->setPlaceholderText(QStringLiteral("Your name"));
    auto* filled = new QLineEdit(QStringLiteral("45"));
    filled->setFixedWidth(80);
    column->addWidget(row({name, filled}));
    column->addWidget(heading(QStringLiteral("Slider and switches")));
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(35);
    slider->setFixedWidth(200);
    auto* off = new ToggleSwitch(false);
    auto* on = new ToggleSwitch(true);
    column->addWidget(row({slider, off, on}, 16));
    column->addWidget(heading(QStringLiteral("Segmented")));
    column->addWidget(row({new SegmentedButtons(
        {QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Hard")}, 1, {})}));
    page->setFixedWidth(480);
    return page;
}

QWidget* progress() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(14);
    column->addWidget(heading(QStringLiteral("Progress ring at 0, 0.25, 0.6, 1")));
    // The label is handed to the ring as its centre. The clock texts belong to a 50 minute
    // session: at 0.25, 12:30 have passed and 37:30 remain; at 0.6, 30 minutes have passed and
    // 20:00 remain.
    auto ring = [](double p, const QString& clock) {
        auto* label = makeLabel(clock, TextStyle::bigNumber());
        label->setAlignment(Qt::AlignCenter);
        return new ProgressRing(p, label);
    };
    // The outer rings are given -0.3 and 1.7 although the heading says 0 and 1. The picture thus
    // also shows what the ring does with values outside its range; keep these two out of range
    // when changing the samples.
    column->addWidget(row({ring(-0.3, QStringLiteral("50:00")), ring(0.25, QStringLiteral("37:30")),
                           ring(0.6, QStringLiteral("20:00")), ring(1.7, QStringLiteral("0:00"))},
                          18));
    column->addWidget(heading(QStringLiteral("Step dots: 5 at 0, 2, 4, 5; 3 at 1")));
    auto* dots = new QWidget;
    auto* dl = new QVBoxLayout(dots);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(10);
    // Only the first pair is spelled out, as the braces after it take their type from it. The pair
    // 5, 5 covers a current step equal to the count, the state after the last step.
    for (auto [count, current] : {std::pair{5, 0}, {5, 2}, {5, 4}, {5, 5}, {3, 1}})
        dl->addWidget(new SegmentDots(count, current));
    column->addWidget(dots);
    return page;
}

QWidget* typography() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(6);
    column->addWidget(heading(QStringLiteral("Type")));
    const std::pair<TextStyle, const char*> samples[] = {
        {TextStyle::breakCountdown(), "4:59"},
        {TextStyle::bigNumber(), "Time for a stretch"},
        {TextStyle::breakLine(), "Roll your shoulders back, slowly."},
        {TextStyle::cardTitle(), "Card title, 18 semi-bold"},
        {TextStyle::label(), "Row title and chip label, 14 bold"},
        {TextStyle::body(), "Body text at 14 regular, with emoji 💧☕🎉"},
        {TextStyle::emphasis(), "A small emphasised line, 13 bold"},
        {TextStyle::caption(), "Caption and subtitle, 12 regular"},
    };
    // The samples are UTF-8 literals, one of them with emoji, so they go through fromUtf8(); a
    // Latin-1 conversion would break those characters apart.
    for (const auto& [style, text] : samples)
        column->addWidget(makeLabel(QString::fromUtf8(text), style));
    column->addWidget(
        makeLabel(QStringLiteral("Muted caption through muted()"), TextStyle::caption(), true));
    page->setFixedWidth(560);
    return page;
}

// Hover, press, keyboard focus and disabled looks. Hover is set by hand: there is no pointer.
QWidget* states() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(12);
    // underMouse() reads WA_UnderMouse, and QStyleOption::initFrom() turns it into the mouse-over
    // state, so setting the attribute gives the hover look without any event. The widget is
    // returned so that the call can wrap a constructor inside a row. The static type becomes
    // QWidget*.
    auto hovered = [](QWidget* w) {
        w->setAttribute(Qt::WA_Hover);
        w->setAttribute(Qt::WA_UnderMouse);
        return w;
    };
    column->addWidget(heading(QStringLiteral("Chips: hover, hover selected, keyboard focus")));
    auto* focused = new PillChip(QStringLiteral("Focused"), false, {});
    // render() looks for this object name and gives the widget keyboard focus just before
    // painting. It takes a single match, so a sheet can show one focused widget at most.
    focused->setObjectName(QStringLiteral("focusMe"));
    column->addWidget(row({hovered(new PillChip(QStringLiteral("Hover"), false, {})),
                           hovered(new PillChip(QStringLiteral("Hover"), true, {})), focused}));
    column->addWidget(heading(QStringLiteral("Buttons: hover, pressed")));
    auto* pressedFilled = button(QStringLiteral("Pressed"), "filled");
    // setDown() changes only how the button is drawn; it emits neither pressed() nor clicked().
    pressedFilled->setDown(true);
    auto* pressedOutlined = button(QStringLiteral("Pressed"));
    pressedOutlined->setDown(true);
    column->addWidget(row({hovered(button(QStringLiteral("Hover"), "filled")), pressedFilled,
                           hovered(button(QStringLiteral("Hover"))), pressedOutlined,
                           hovered(button(QStringLiteral("Hover"), "text"))}));
    column->addWidget(heading(QStringLiteral("Option card: hover")));
    column->addWidget(hovered(new OptionCard(QStringLiteral("Easy"),
                                             QStringLiteral("Snooze and skip whenever you like."),
                                             false, [] {})));
    column->addWidget(heading(QStringLiteral("Disabled: switch, slider, input")));
    auto* sw = new ToggleSwitch(true);
    sw->setEnabled(false);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(40);
    slider->setFixedWidth(160);
    slider->setEnabled(false);
    auto* input = new QLineEdit(QStringLiteral("Sam"));
    input->setEnabled(false);
    column->addWidget(row({sw, slider, input}, 16));
    column->addWidget(heading(QStringLiteral("Title bar: hover on close")));
    auto* body = new QWidget;
    body->setAutoFillBackground(true);
    auto* frame = new WindowFrame(stillWindow, QStringLiteral("Settings"), body, [] {});
    // Takes the last button found in the frame as the close button. The body is left empty so that
    // it adds no button after it, and the list must not be empty for constLast(). A change in the
    // order of the title bar's buttons would move the hover to another one.
    hovered(frame->findChildren<QAbstractButton*>().constLast());
    frame->setFixedSize(380, 90);
    column->addWidget(frame);
    page->setFixedWidth(560);
    return page;
}

// The controls together, roughly as the popover will hold them.
QWidget* popover() {
    auto* body = new QWidget;
    body->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(14);
    // The ring takes one centre widget, so the character and the clock are stacked in a holder
    // first.
    auto* centre = new QWidget;
    auto* stack = new QVBoxLayout(centre);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    stack->addWidget(new PixelCharacter(kibu::SpriteAnimation::typing, 96), 0, Qt::AlignHCenter);
    auto* clock = makeLabel(QStringLiteral("37:30"), TextStyle::bigNumber());
    clock->setAlignment(Qt::AlignCenter);
    stack->addWidget(clock);
    column->addWidget(new ProgressRing(0.25, centre), 0, Qt::AlignHCenter);
    auto* caption =
        makeLabel(QStringLiteral("Focus until your next stretch"), TextStyle::body(), true);
    caption->setAlignment(Qt::AlignCenter);
    column->addWidget(caption);
    column->addWidget(
        new PillChoice<QString>(
            {QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Hard")},
            QStringLiteral("Medium"), [](const QString& s) { return s; }, [](const QString&) {}),
        0, Qt::AlignHCenter);
    auto* pause = button(QStringLiteral("Pause"), "filled");
    column->addWidget(pause);
    column->addWidget(
        row({button(QStringLiteral("Break now")), button(QStringLiteral("Step away"))}));
    // The frame has a fixed height of 600, and the stretch takes what the controls leave over,
    // which pushes the dots to the bottom edge.
    column->addStretch(1);
    column->addWidget(new SegmentDots(5, 2), 0, Qt::AlignHCenter);
    auto* frame = new WindowFrame(stillWindow, QStringLiteral("Kibu"), body, {});
    frame->setFixedSize(360, 600);
    return frame;
}

// The app frame itself on a few routes, with settings kept in a temporary folder.
bool renderAppFrames(const QString& outDir) {
    // The order of these two matters: locals are destroyed in reverse, so the services go away
    // before the temporary folder that holds their files is removed. The AppWidget inside the loop
    // goes earlier still, while the locator it refers to is alive.
    QTemporaryDir dir;
    ServiceLocator locator;
    // waitFor() runs an event loop until the coroutine has finished, so the services are ready for
    // use on the next line. It needs the QApplication made in main().
    QCoro::waitFor(setupServiceLocator(locator, {dir.filePath(QStringLiteral("preferences.json")),
                                                 dir.filePath(QStringLiteral("docs"))}));
    registerGalleryScreenServices(locator);
    SettingsRepository& settings = locator.get<SettingsRepository>();
    bool ok = true;
    for (const auto& [suffix, appearance] :
         {std::pair{"light", Appearance::light}, {"dark", Appearance::dark}}) {
        // Saved and waited for before the AppWidget is built, so each round starts with its own
        // appearance and with onboarding marked as done.
        QCoro::waitFor(settings.save(
            settings.load().copyWith({.appearance = appearance, .onboardingDone = true})));
        AppWidget app(locator);
        app.resize(360, 600);
        app.show();
        for (const char* path : {"/", "/settings?pane=water"}) {
            locator.get<AppRouter>().go(QString::fromLatin1(path));
            // The route change may queue further work while it is handled; the second pass lets
            // that run before the picture is taken.
            QApplication::processEvents();
            QApplication::processEvents();
            // A route contains characters that do not belong in a file name, so it is mapped to a
            // word: "/" in the light round gives app_frame_timer_light.png.
            const QString name = QStringLiteral("app_frame_%1_%2.png")
                                     .arg(QString::fromLatin1(path) == QLatin1String("/")
                                              ? QStringLiteral("timer")
                                              : QStringLiteral("settings"),
                                          QString::fromLatin1(suffix));
            // The save stands left of && so that it runs even after an earlier picture has failed;
            // the other way round, the first failure would skip the rest.
            ok = app.grab().save(QDir(outDir).filePath(name)) && ok;
        }
    }
    return ok;
}

// Lays the sheet out on the page colour with a margin and writes it at twice the size.
bool render(QWidget* content, const QString& path, int margin = 24) {
    // The page lives on the stack and owns the content from addWidget() on, so the whole sheet is
    // deleted on return. Callers must pass a heap widget and not use it afterwards.
    QWidget page;
    page.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(content);
    page.show(); // offscreen: lays out and polishes without a visible window
    page.adjustSize();
    QApplication::processEvents();
    // A still picture would catch a card halfway through its transition, so each one is moved to
    // its final look first.
    for (auto* card : page.findChildren<OptionCard*>())
        card->finishAnimation();
    if (auto* focus = page.findChild<QWidget*>(QStringLiteral("focusMe"))) {
        // A widget gets real focus only in an active window, so the window is activated first. The
        // Tab reason marks the focus as coming from the keyboard, and the events are processed so
        // that the new look is in place before painting.
        page.activateWindow();
        focus->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Twice the pixels together with a device pixel ratio of 2 keeps the painter's coordinates
    // equal to the page's, so the content fills the image and is drawn in finer detail instead of
    // being scaled up. The fill is needed because a new QImage starts with undefined pixels.
    QImage image(page.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::transparent);
    page.render(&image);
    return image.save(path);
}

} // namespace
} // namespace kibu

namespace {

constexpr char kUsage[] = "usage: kibu-gallery [--language CODE] OUT_DIR\n";

// The languages --language takes: the shipped ones and the made-up one that checks layouts.
bool knownLanguage(const QString& code) {
    // Checked on its own because it is the made-up language, handled by a translator class in
    // main(). Codes are compared exactly, including case.
    if (code == QLatin1String("pseudo"))
        return true;
    const auto& all = kibu::shippedLanguages();
    return std::any_of(all.begin(), all.end(),
                       [&](const kibu::ShippedLanguage& l) { return l.code == code; });
}

} // namespace

// Returns 0 when everything was written, 1 when the folder or a picture failed, and 2 for a wrong
// command line.
int main(int argc, char* argv[]) {
    // The platform plugin is chosen while QApplication is constructed, so this has to come first.
    // A value already set by the user is kept, which allows a run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h"))) {
        std::printf("%s"
                    "Renders every animation, control and screen of Kibu to PNG files in OUT_DIR.\n"
                    "--language CODE renders only the screens, in one language: %s, or pseudo\n"
                    "(every text some 40 %% longer, with accents) to check that layouts hold.\n",
                    kUsage, [] {
                        QStringList codes;
                        for (const auto& l : kibu::shippedLanguages())
                            codes << l.code;
                        // The lambda returns a QByteArray, and the pointer taken from it stays
                        // valid until the printf call is complete, as the temporary lives to the
                        // end of the full expression.
                        return codes.join(QStringLiteral(", ")).toLocal8Bit();
                    }().constData());
        return 0;
    }
    QString language;
    // Strips the option so that only OUT_DIR remains: "--language pseudo out" leaves "out". With
    // the folder missing there are two arguments, this block is skipped, and the check below
    // prints the usage.
    if (args.size() == 3 && args[0] == QLatin1String("--language")) {
        language = args[1];
        args = args.mid(2);
        if (!knownLanguage(language)) {
            std::fprintf(stderr, "kibu-gallery: no language %s\n%s", qPrintable(language), kUsage);
            return 2;
        }
    }
    // The dash test keeps a mistyped option from being taken for a folder name and created on
    // disk.
    if (args.size() != 1 || args[0].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    const QString outDir = args[0];
    // mkpath() also succeeds when the folder exists, so a second run writes into the same place.
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "kibu-gallery: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    // Needs the application object, and comes before any widget is built because the sheets
    // measure their text with these fonts.
    kibu::registerFonts();
    // English unless a language is asked for; the English plural forms lie under every language.
    kibu::Translations translations;
    // Lengthens and accents each text but keeps placeholders such as %1 and %n: "Pause" becomes
    // "[Påüšé ~~~~]", 12 characters instead of 5.
    kibu::PseudoTranslator pseudo;
    const bool isPseudo = language == QLatin1String("pseudo");
    // The pseudo language has no locale of its own, so an empty code is passed for it. Its
    // translator is installed after this call because Qt asks the most recently installed
    // translator first.
    translations.use(kibu::uiLocale(isPseudo ? QString() : language, QLocale::c()));
    if (isPseudo)
        QCoreApplication::installTranslator(&pseudo);
    // The sheets below use fixed English literals that no translator touches, so a run for one
    // language ends after the screens.
    if (!language.isEmpty()) {
        const int missing = kibu::renderScreenCatalogue(outDir);
        if (missing)
            std::fprintf(stderr, "kibu-gallery: could not write %d screen pictures\n", missing);
        return missing == 0 ? 0 : 1;
    }

    using Sheet = std::function<QWidget*()>;
    // Holds builder functions, not finished widgets, since every sheet is built anew for each
    // palette. The name becomes the start of the file name, as in chips_dark.png, so it must be
    // unique in this table.
    const std::pair<const char*, Sheet> sheets[] = {
        {"window_frame", kibu::windowFrames},
        {"option_cards", kibu::optionCards},
        {"chips", kibu::chips},
        {"setting_rows", kibu::settingRows},
        {"stock_controls", kibu::stockControls},
        {"progress", kibu::progress},
        {"typography", kibu::typography},
        {"popover", kibu::popover},
        {"states", kibu::states},
    };
    // Counts one per sheet picture but only one per later stage, however many pictures that stage
    // missed. Only zero or not zero matters for the exit code, and a failure does not stop the
    // stages after it.
    int failures = 0;
    for (const auto& [name, build] : sheets) {
        for (const auto& [suffix, theme] :
             {std::pair{"light", kibu::AppTheme::light()}, {"dark", kibu::AppTheme::dark()}}) {
            const QString path =
                QDir(outDir).filePath(QStringLiteral("%1_%2.png").arg(name, suffix));
            // Installed before build() runs, so that the widgets are created and measured under
            // the palette they are drawn in.
            theme.install();
            if (!kibu::render(build(), path)) {
                std::fprintf(stderr, "kibu-gallery: could not write %s\n", qPrintable(path));
                ++failures;
            }
        }
    }

    // The loop above ends with the dark theme installed, which is the state the following stages
    // start from.
    if (!kibu::renderAppFrames(outDir)) {
        std::fprintf(stderr, "kibu-gallery: could not write the app frame pictures\n");
        ++failures;
    }

    if (!kibu::renderToolkitSheets(outDir)) {
        std::fprintf(stderr, "kibu-gallery: could not write the toolkit pictures\n");
        ++failures;
    }
    if (const int missing = kibu::renderScreenCatalogue(outDir)) {
        std::fprintf(stderr, "kibu-gallery: could not write %d screen pictures\n", missing);
        ++failures;
    }

    // The character's animations, frame by frame.
    if (kibu::renderSpriteGallery(outDir) <= 0) {
        std::fprintf(stderr, "kibu-gallery: could not write the character pictures\n");
        ++failures;
    }

    return failures == 0 ? 0 : 1;
}
