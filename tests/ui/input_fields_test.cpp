/*
 * Tests the app's input widgets by typing into them, setting them from code and reading back what
 * they keep. The number field filters characters, checks its range and shares one message label
 * between help and error. The text field limits length by characters as a reader sees them, and
 * the slider snaps to its steps. For the last two the tests also watch the signals, since those
 * must carry the corrected value.
 */
#include "presentation/common/grapheme_line_edit.h"
#include "presentation/common/number_field.h"
#include "presentation/common/value_slider.h"
#include "presentation/theme/app_theme.h"
#include "ui/keys.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTextBoundaryFinder>
#include <climits>
#include <gtest/gtest.h>

namespace kibu {
namespace {

using test::type;

// Each boundary found after the start closes one grapheme, so the number of steps is the number of
// graphemes; -1 marks the end, and empty text gives 0.
int graphemes(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int n = 0;
    while (finder.toNextBoundary() != -1)
        ++n;
    return n;
}

class InputFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { AppTheme::light().install(); }
};

TEST_F(InputFieldsTest, NumberFieldTakesDigitsOnly) {
    NumberField field(QStringLiteral("Custom (minutes)"), QStringLiteral("min"),
                      QStringLiteral("1 to 480"));
    type(field.edit(), QStringLiteral("1a2-b 3.٤"));
    // Letters, the minus, the space and the point are dropped, and so is the Arabic-Indic four,
    // although Unicode classes it as a digit.
    EXPECT_EQ(field.text(), QStringLiteral("123"));
    EXPECT_EQ(field.value(), 123);
    EXPECT_EQ(field.edit()->accessibleName(), QStringLiteral("Custom (minutes)"));
    EXPECT_EQ(field.edit()->accessibleDescription(), QStringLiteral("1 to 480"));
    EXPECT_EQ(field.messageLabel()->text(), QStringLiteral("1 to 480"));
}

TEST_F(InputFieldsTest, NumberFieldKeepsToItsRangeAndFlagsWhatIsOutside) {
    NumberField field(QString(), QStringLiteral("ml"));
    field.setRange(50, 2000, QStringLiteral("Enter 50 to 2000"));
    // Without a label the unit serves as the accessible name, so the field is not left nameless.
    EXPECT_EQ(field.edit()->accessibleName(), QStringLiteral("ml"));
    // Empty reads as nothing and is flagged.
    EXPECT_EQ(field.value(), std::nullopt);
    EXPECT_EQ(field.error(), QStringLiteral("Enter 50 to 2000"));

    // Thirty nines: no more digits than the maximum has, no overflow, out of range.
    type(field.edit(), QString(30, QLatin1Char('9')));
    // The maximum 2000 has four digits, so four nines stay. The digit limit alone still lets 2001
    // to 9999 in, which is why the range check has to refuse the value.
    EXPECT_EQ(field.text(), QStringLiteral("9999"));
    EXPECT_EQ(field.value(), std::nullopt);
    EXPECT_EQ(field.messageLabel()->text(), QStringLiteral("Enter 50 to 2000"));
    EXPECT_FALSE(field.messageLabel()->isHidden());
    EXPECT_EQ(field.edit()->accessibleDescription(), QStringLiteral("Enter 50 to 2000"));

    // Emptied first: the field already holds its four digits and would take no more.
    field.edit()->clear();
    type(field.edit(), QStringLiteral("250"));
    EXPECT_EQ(field.value(), 250);
    EXPECT_EQ(field.error(), QString());
    EXPECT_TRUE(field.messageLabel()->isHidden()) << "no help line, no error";

    // Bounds are inside; one past them is not.
    for (auto [text, expected] : {std::pair{"50", std::optional<int>(50)},
                                  {"2000", 2000},
                                  {"49", std::nullopt},
                                  {"2001", std::nullopt}}) {
        field.setText(QString::fromLatin1(text));
        // Text set from code meets the same range check as typed text, so 49 and 2001 stay without
        // a value.
        EXPECT_EQ(field.value(), expected) << text;
    }
}

TEST_F(InputFieldsTest, NumberFieldErrorFromTheScreenReplacesTheHelpLine) {
    NumberField field(QStringLiteral("Custom (minutes)"), QString(), QStringLiteral("1 to 240"));
    field.setError(QStringLiteral("Enter 1 to 240"));
    EXPECT_EQ(field.messageLabel()->text(), QStringLiteral("Enter 1 to 240"));
    EXPECT_EQ(field.edit()->property("error"), QVariant(true));
    // An empty string means no error: it clears the flag on the edit and brings the help line
    // back.
    field.setError(QString());
    EXPECT_EQ(field.messageLabel()->text(), QStringLiteral("1 to 240"));
    EXPECT_EQ(field.edit()->property("error"), QVariant(false));
}

// Parsing knows nothing of a field's range. Text that is not purely ASCII digits, or is empty,
// gives no value rather than 0, and a number too large stops at INT_MAX: 2147483648 is one past it
// and reads as 2147483647. The result is then still a large number that a range check can refuse.
TEST_F(InputFieldsTest, NumberParseSaturatesInsteadOfOverflowing) {
    const struct {
        QString text;
        std::optional<int> value;
    } cases[] = {
        {QString(), std::nullopt},
        {QStringLiteral("0"), 0},
        {QStringLiteral("007"), 7},
        {QStringLiteral("2147483647"), INT_MAX},
        {QStringLiteral("2147483648"), INT_MAX},
        {QString(30, QLatin1Char('9')), INT_MAX},
        {QStringLiteral("12a"), std::nullopt},
        {QStringLiteral("-5"), std::nullopt},
        {QStringLiteral(" 5"), std::nullopt},
        {QStringLiteral("١٢"), std::nullopt}, // other scripts' digits are not ours to read
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberField::parse(c.text), c.value) << c.text.toStdString();
}

TEST_F(InputFieldsTest, GraphemeEditKeepsThirtyWholeCharacters) {
    // The samples differ in length per visible character: the letter takes 1 UTF-16 unit, this one
    // 4, the family 8 and the accented letter 2. A limit of 30 units would cut inside the fourth
    // family; the right cut is after 30 * 8 = 240 units.
    const QString thumb = QStringLiteral("👍🏽");            // emoji + skin tone
    const QString family = QStringLiteral("👨‍👩‍👧"); // joined by zero-width joiners
    const QString accented = QStringLiteral("e\u0301");          // e + combining acute
    for (const QString& unit : {QStringLiteral("a"), thumb, family, accented}) {
        SCOPED_TRACE(unit.toStdString());
        QString longText;
        for (int i = 0; i < 35; ++i)
            longText += unit;
        // Typed one by one.
        GraphemeLineEdit typed;
        // Collects what the field reports on each edit. Listeners act on this text, so the last
        // report must equal what was kept, not what was typed.
        QStringList edits;
        QObject::connect(&typed, &QLineEdit::textEdited,
                         [&](const QString& text) { edits << text; });
        type(&typed, longText);
        EXPECT_EQ(typed.text(), longText.left(30 * unit.size()));
        EXPECT_EQ(graphemes(typed.text()), 30);
        ASSERT_FALSE(edits.isEmpty());
        EXPECT_EQ(edits.constLast(), typed.text()) << "reports the kept text";
        // Pasted or set at once.
        GraphemeLineEdit pasted;
        // setText does not emit textEdited in Qt, so the limit has to hold without a user edit.
        pasted.setText(longText);
        EXPECT_EQ(pasted.text(), longText.left(30 * unit.size()));
    }
    // Shorter text stays as it is, spaces included.
    GraphemeLineEdit edit;
    edit.setText(QStringLiteral("  Sam  "));
    EXPECT_EQ(edit.text(), QStringLiteral("  Sam  "));
}

TEST_F(InputFieldsTest, SliderMovesInStepsAndLabelsItsValue) {
    ValueSlider slider(
        10, 90, 5, 60, [](int v) { return QStringLiteral("%1%").arg(v); },
        QStringLiteral("Skip unlocks after"));
    std::vector<int> moves;
    // Collects the reported values, to tell moves made on the inner slider from values set by the
    // screen.
    QObject::connect(&slider, &ValueSlider::moved, [&](int v) { moves.push_back(v); });
    EXPECT_EQ(slider.value(), 60);
    EXPECT_EQ(slider.valueLabel()->text(), QStringLiteral("60%"));
    EXPECT_EQ(slider.slider()->accessibleName(), QStringLiteral("Skip unlocks after"));

    // A drag lands between steps: the slider settles on the nearest one and reports it once.
    slider.slider()->setValue(73);
    // 73 is 3 above 70 and 2 below 75, so it settles on 75.
    EXPECT_EQ(slider.value(), 75);
    EXPECT_EQ(slider.valueLabel()->text(), QStringLiteral("75%"));
    // 74 snaps back to 75, which is already the value, so no second report may follow.
    slider.slider()->setValue(74);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0], 75);

    // A key moves one step.
    test::key(slider.slider(), Qt::Key_Right);
    // One step of 5 up from 75.
    EXPECT_EQ(slider.value(), 80);
    ASSERT_EQ(moves.size(), 2);
    EXPECT_EQ(moves[1], 80);

    // The screen's own value is shown but not reported back.
    slider.setValue(12);
    // 12 is nearer to 10 than to 15, so a value from the screen is snapped as well.
    EXPECT_EQ(slider.value(), 10);
    EXPECT_EQ(slider.valueLabel()->text(), QStringLiteral("10%"));
    // Still the two earlier moves: reporting a value the screen set itself would pass for a move
    // by the user.
    EXPECT_EQ(moves.size(), 2);
}

} // namespace
} // namespace kibu
