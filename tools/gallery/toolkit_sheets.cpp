/*
 * Builds sheets that show the shared controls side by side and writes them as pictures in the
 * light and the dark palette. Each sheet function returns a new widget tree without a parent;
 * renderSheet() puts it into a frame on the stack, which deletes it after one picture, so a sheet
 * is built again for every file. The theme has to be installed before a sheet is built, because
 * some colours are read during building and stay fixed in pixmaps and style sheets.
 * renderToolkitSheets() runs the palettes, sheets and pixel ratios, adds a magnified picture for
 * each palette, and carries on after a failed file.
 */
#include "toolkit_sheets.h"

#include "presentation/common/grapheme_line_edit.h"
#include "presentation/common/icon_button.h"
#include "presentation/common/icons.h"
#include "presentation/common/number_field.h"
#include "presentation/common/option_card.h"
#include "presentation/common/pill_choice.h"
#include "presentation/common/scaled_box.h"
#include "presentation/common/segmented_buttons.h"
#include "presentation/common/setting_row.h"
#include "presentation/common/toggle_switch.h"
#include "presentation/common/transient_message.h"
#include "presentation/common/value_slider.h"
#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace kibu {

namespace {

// Starts from the font that the caption style gave the label and changes only weight and letter
// spacing, so later changes to the caption style carry through.
QLabel* heading(const QString& text) {
    auto* label = makeLabel(text.toUpper(), TextStyle::caption(), /*muted=*/true);
    QFont f = label->font();
    f.setWeight(QFont::DemiBold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    label->setFont(f);
    return label;
}

// Puts the widgets side by side at the left; the stretch at the end takes up the spare width.
// There are no margins, since the row sits in a column that has its own. The returned widget
// becomes the parent of the items.
QWidget* row(std::initializer_list<QWidget*> widgets, int spacing = 12) {
    auto* w = new QWidget;
    auto* layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* item : widgets)
        layout->addWidget(item);
    layout->addStretch(1);
    return w;
}

// Fixes only the width and leaves the height to the content. The layout belongs to the widget, so
// callers just add to it.
QVBoxLayout* page(QWidget* w, int width, int spacing = 12) {
    auto* column = new QVBoxLayout(w);
    column->setSpacing(spacing);
    w->setFixedWidth(width);
    return column;
}

// A pixmap of the icon at a size, as a label (menus and labels use the pixmaps).
QLabel* iconLabel(Icon icon, int size, const QWidget* palette) {
    auto* label = new QLabel;
    // The colour is painted into the pixmap here and doesn't follow a later change of theme.
    label->setPixmap(iconPixmap(icon, size, qcolor(paletteOf(palette).text), 2.0));
    // Leaves four units free on each side: an icon of 22 sits in a label of 30 x 30.
    label->setFixedSize(size + 8, size + 8);
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(iconName(icon));
    return label;
}

} // namespace

QWidget* iconsSheet() {
    auto* w = new QWidget;
    auto* column = page(w, 560, 10);
    column->addWidget(heading(QStringLiteral("Icons: IconButton at 32, pixmaps at 16 and 22")));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(4);
    int col = 0;
    // One grid column for each icon: the button on top, then the pixmaps at 22 and 16, then the
    // name.
    for (Icon icon : kAllIcons) {
        auto* button = new IconButton(icon, iconName(icon));
        // Qt normally sets this attribute when the pointer enters a widget, which doesn't happen
        // while a picture is drawn.
        if (icon == Icon::settings)
            button->setAttribute(Qt::WA_UnderMouse); // one shows its hover circle
        grid->addWidget(button, 0, col, Qt::AlignHCenter);
        grid->addWidget(iconLabel(icon, 22, w), 1, col, Qt::AlignHCenter);
        grid->addWidget(iconLabel(icon, 16, w), 2, col, Qt::AlignHCenter);
        auto* name = makeLabel(iconName(icon), TextStyle::caption(), true);
        QFont f = name->font();
        // The widest cell sets the width of a grid column, so small names keep the icons close
        // together.
        f.setPixelSize(9);
        name->setFont(f);
        grid->addWidget(name, 3, col, Qt::AlignHCenter);
        ++col;
    }
    column->addLayout(grid);
    // Replaces the 560 that page() set; the later call wins.
    w->setFixedWidth(640);
    return w;
}

QWidget* inputsSheet() {
    auto* w = new QWidget;
    auto* column = page(w, 480);
    column->addWidget(heading(QStringLiteral("Number field: label, suffix, help")));
    auto* custom = new NumberField(QStringLiteral("Custom (minutes)"), QStringLiteral("min"),
                                   QStringLiteral("1 to 480"));
    custom->setRange(1, 480);
    custom->setText(QStringLiteral("45"));
    custom->setFixedWidth(220);
    column->addWidget(custom);
    column->addWidget(heading(QStringLiteral("Number field: suffix only, error")));
    // A pair with the same limits: 250 lies between 50 and 2000, while the 20 in the second field
    // is too low and brings up the error text.
    auto* good = new NumberField(QString(), QStringLiteral("ml"));
    good->setRange(50, 2000, QStringLiteral("Enter 50 to 2000"));
    good->setText(QStringLiteral("250"));
    good->setFixedWidth(150);
    auto* bad = new NumberField(QString(), QStringLiteral("ml"));
    bad->setRange(50, 2000, QStringLiteral("Enter 50 to 2000"));
    bad->setText(QStringLiteral("20"));
    bad->setFixedWidth(150);
    // Fields side by side line up by their boxes; an error line grows one downwards.
    auto* fields = row({good, bad});
    // Done after row(), because setAlignment() only finds widgets that are already in that layout.
    for (QWidget* field : {static_cast<QWidget*>(good), static_cast<QWidget*>(bad)})
        fields->layout()->setAlignment(field, Qt::AlignTop);
    column->addWidget(fields);
    column->addWidget(heading(QStringLiteral("Slider with its value")));
    // The text function turns 60 into "60%". The second percent sign has no digit after it, so
    // arg() leaves it alone.
    column->addWidget(new ValueSlider(
        10, 90, 5, 60, [](int v) { return QStringLiteral("%1%").arg(v); },
        QStringLiteral("Skip unlocks after")));
    column->addWidget(heading(QStringLiteral("Name field (30 characters)")));
    // Two fields, one empty to show its placeholder and one filled.
    auto* name = new GraphemeLineEdit;
    name->setPlaceholderText(QStringLiteral("Your name"));
    name->setAccessibleName(QStringLiteral("Your name"));
    name->setMaximumWidth(320);
    auto* filled = new GraphemeLineEdit;
    // Longer than the heading's limit: 37 characters as a reader counts them. The emoji is one of
    // those, though it takes seven UTF-16 units, so counting units would give another result.
    filled->setText(QStringLiteral("Zoë 👩🏽‍💻 Ångström-Kowalczyk de la Fuente"));
    filled->setAccessibleName(QStringLiteral("Your name"));
    filled->setMaximumWidth(320);
    column->addWidget(name);
    column->addWidget(filled);
    return w;
}

QWidget* containersSheet() {
    auto* w = new QWidget;
    auto* column = page(w, 480);
    auto number = [](const QString& text) {
        auto* label = makeLabel(text, TextStyle::bigNumber());
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    // Puts a widget into a dashed box of fixed size. The margins of 1 keep the content off the
    // border, so the space inside is two units less each way: {200, 60} leaves 198 x 58. The style
    // names the box by its object name, so the border isn't passed on to the widgets inside.
    auto framed = [](QWidget* inner, QSize size) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("framed"));
        box->setStyleSheet(QStringLiteral("#framed { border: 1px dashed %1; }")
                               .arg(qcolor(paletteOf(box).border).name()));
        auto* l = new QVBoxLayout(box);
        l->setContentsMargins(1, 1, 1, 1);
        l->addWidget(inner);
        box->setFixedSize(size);
        return box;
    };
    column->addWidget(
        heading(QStringLiteral("Fit box: room to spare (stays 1x), too narrow (shrinks)")));
    // The same text in a wide and a narrow box, so the two scales can be compared; the third box
    // is also low.
    column->addWidget(row({framed(new FitBox(number(QStringLiteral("1,250 ml"))), {200, 60}),
                           framed(new FitBox(number(QStringLiteral("1,250 ml"))), {80, 60}),
                           framed(new FitBox(number(QStringLiteral("12h 05m"))), {60, 30})}));
    column->addWidget(
        heading(QStringLiteral("Break screen magnifier: 1280 x 800 canvas on 1600 x 1000, x1.25")));
    auto* canvas = new QWidget;
    canvas->setAutoFillBackground(true);
    auto* cl = new QVBoxLayout(canvas);
    cl->setContentsMargins(40, 40, 40, 40);
    cl->addWidget(makeLabel(QStringLiteral("Time for a stretch"), TextStyle::bigNumber()));
    auto* done = new QPushButton(QStringLiteral("Done"));
    done->setProperty("variant", QStringLiteral("filled"));
    cl->addWidget(row({done, new QPushButton(QStringLiteral("Skip"))}));
    cl->addStretch(1);
    auto* magnified = new ScaledToScreen(canvas);
    // Shown at a fifth of its size so the sheet stays small: the box itself is what matters.
    auto* holder = new FitBox(magnified);
    // 1600 / 1280 and 1000 / 800 both give 1.25, so the canvas fills the box in both directions.
    magnified->setFixedSize(1600, 1000);
    // Less the border, 322 x 202 leaves 320 x 200, exactly a fifth of 1600 x 1000.
    column->addWidget(framed(holder, {322, 202}));
    return w;
}

QWidget* messageSheet() {
    auto* w = new QWidget;
    auto* column = page(w, 400);
    column->addWidget(heading(QStringLiteral("Transient message at the bottom of a window")));
    auto* window = new QWidget;
    window->setAutoFillBackground(true);
    window->setFixedSize(360, 160);
    auto* l = new QVBoxLayout(window);
    l->addWidget(makeLabel(QStringLiteral("About Kibu"), TextStyle::cardTitle()), 0,
                 Qt::AlignHCenter);
    l->addStretch(1);
    column->addWidget(window);
    // Shown once the window has its size.
    auto* message = new TransientMessage(window);
    // This name is the link to renderSheet(), which searches for it once the frame is on show and
    // then calls showMessage(). Change it in both places; without a match the picture has no
    // message.
    message->setObjectName(QStringLiteral("showOnRender"));
    return w;
}

// Tab order follows the order in which the controls are made and added, so put a new one where it
// belongs in the column. The callbacks are empty: the sheet shows the controls and nothing listens
// to them.
QWidget* controlsSheet() {
    auto* w = new QWidget;
    auto* column = page(w, 480, 10);
    column->addWidget(heading(QStringLiteral("Every control, in Tab order")));
    column->addWidget(SettingRow::toggle(
        QStringLiteral("Sounds"), QStringLiteral("A soft chime when a break begins."), true, {}));
    column->addWidget(SettingRow::toggle(QStringLiteral("Launch at login"),
                                         QStringLiteral("Start Kibu when you sign in."), false,
                                         {}));
    auto* appearance = new SegmentedButtons(
        {QStringLiteral("Light"), QStringLiteral("Dark"), QStringLiteral("System")}, 2, {});
    column->addWidget(new SettingRow(QStringLiteral("Appearance"),
                                     QStringLiteral("Follow the desktop, or choose."), appearance));
    auto* minutes = new PillChoice<int>(
        {25, 45, 50, 60}, 50, [](const int& m) { return QStringLiteral("%1 min").arg(m); },
        [](const int&) {});
    // The pills have no visible label of their own, so the name for screen readers is given here.
    minutes->setAccessibleName(QStringLiteral("Focus length"));
    column->addWidget(minutes);
    column->addWidget(new OptionCard(
        QStringLiteral("Medium"), QStringLiteral("Snooze once, skip after most of the break."),
        true, [] {}, QStringLiteral("Recommended")));
    column->addWidget(new OptionCard(QStringLiteral("Hard"),
                                     QStringLiteral("No snoozing, no skipping. Emergencies only."),
                                     false, [] {}));
    auto* amount = new NumberField(QString(), QStringLiteral("ml"));
    amount->setRange(50, 2000, QStringLiteral("Enter 50 to 2000"));
    amount->setText(QStringLiteral("250"));
    amount->setFixedWidth(150);
    auto* stats = new IconButton(Icon::stats, QStringLiteral("Stats"));
    // Lets the button take focus by Tab as well as by click, so that it belongs to the order the
    // heading promises.
    stats->setFocusPolicy(Qt::StrongFocus);
    column->addWidget(row({amount, stats}));
    column->addWidget(new ValueSlider(
        10, 90, 5, 60, [](int v) { return QStringLiteral("%1%").arg(v); },
        QStringLiteral("Skip unlocks after")));
    auto* name = new GraphemeLineEdit;
    name->setAccessibleName(QStringLiteral("Your name"));
    name->setPlaceholderText(QStringLiteral("Kibu greets you by name"));
    column->addWidget(name);
    auto* start = new QPushButton(QStringLiteral("Start"));
    start->setProperty("variant", QStringLiteral("filled"));
    column->addWidget(start);
    return w;
}

namespace {

// Takes over the content: the layout makes it a child of the frame, which deletes it on return.
// The caller must not use the widget again.
bool renderSheet(QWidget* content, const QString& path, qreal ratio) {
    QWidget frame;
    frame.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(content);
    frame.show();
    // Fits the frame to its content. A sheet 480 wide gets a margin of 24 on each side, so the
    // frame is 528 wide and the picture 1056 at ratio 2.
    frame.adjustSize();
    QApplication::processEvents();
    for (auto* card : frame.findChildren<OptionCard*>())
        card->finishAnimation();
    // Runs after the frame has been shown and laid out, so the message is placed in a window of
    // the right size. It lasts a minute, far longer than the painting takes.
    for (auto* message : frame.findChildren<TransientMessage*>(QStringLiteral("showOnRender")))
        message->showMessage(QStringLiteral("Link copied"), 60'000);
    QApplication::processEvents();
    QImage image(frame.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    frame.render(&image);
    return image.save(path);
}

// The controls sheet on a 1280 x 800 canvas, magnified by the break screen's magnifier on a
// 2560 x 1600 screen: the picture the screen mirror would take.
bool renderMagnified(const QString& path) {
    auto* canvas = new QWidget;
    canvas->setAutoFillBackground(true);
    auto* l = new QHBoxLayout(canvas);
    l->setContentsMargins(40, 30, 40, 30);
    // New sheets, since those drawn by renderSheet() were deleted with their frames.
    l->addWidget(controlsSheet(), 0, Qt::AlignTop);
    l->addWidget(inputsSheet(), 0, Qt::AlignTop);
    l->addStretch(1);
    ScaledToScreen box(canvas);
    // Twice the canvas in both directions, 2560 / 1280 and 1600 / 800, so the content is magnified
    // by 2.
    box.resize(2560, 1600);
    box.show();
    QApplication::processEvents();
    for (auto* card : box.findChildren<OptionCard*>())
        card->finishAnimation();
    QApplication::processEvents();
    // One pixel for each unit here: the enlargement has to come from the magnifier, not from the
    // pixel ratio of the image.
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    box.render(&image);
    return image.save(path);
}

} // namespace

// Writes 22 files: for each palette, five sheets at two ratios and one magnified picture. The
// result is true only if all of them were saved.
bool renderToolkitSheets(const QString& outDir) {
    using Sheet = std::function<QWidget*()>;
    const std::pair<const char*, Sheet> sheets[] = {
        {"icons", iconsSheet},     {"inputs", inputsSheet},     {"containers", containersSheet},
        {"message", messageSheet}, {"controls", controlsSheet},
    };
    bool ok = true;
    for (const auto& [suffix, theme] :
         {std::pair{"light", AppTheme::light()}, {"dark", AppTheme::dark()}}) {
        theme.install();
        for (const auto& [name, build] : sheets) {
            for (int ratio : {1, 2}) {
                const QString file =
                    QStringLiteral("toolkit_%1_%2_%3x.png")
                        .arg(QString::fromLatin1(name), QString::fromLatin1(suffix))
                        .arg(ratio);
                // The call stands before "&& ok" on purpose: the other way round, one failure
                // would short-circuit the expression and no later sheet would be drawn.
                ok = renderSheet(build(), QDir(outDir).filePath(file), ratio) && ok;
            }
        }
        // The same order as above, so the magnified picture is drawn even after a sheet has
        // failed.
        ok = renderMagnified(QDir(outDir).filePath(
                 QStringLiteral("toolkit_magnified_%1.png").arg(QString::fromLatin1(suffix)))) &&
             ok;
    }
    return ok;
}

} // namespace kibu
