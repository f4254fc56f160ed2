// Every screen in every language Kibu ships, and in a made-up one whose texts are some 40 %
// longer than the English: each label, button and badge holds its whole text.

#include "core/i18n/languages.h"
#include "core/i18n/translations.h"
#include "presentation/app/fonts.h"
#include "presentation/features/heads_up/heads_up_page.h"
#include "presentation/features/heads_up/model/warning_chain_picker.h"
#include "presentation/theme/app_theme.h"
#include "pseudo_translator.h"
#include "screen_catalogue.h"
#include "ui/text_fit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace kibu {
namespace {

// Language codes as plain strings, which the test's name and report print as they are.
std::vector<std::string> languages() {
    std::vector<std::string> codes;
    for (const auto& l : shippedLanguages())
        codes.push_back(l.code.toStdString());
    // Not a locale: the test below installs the PseudoTranslator for this name instead of loading
    // translations.
    codes.push_back("pseudo");
    return codes;
}

TEST(PseudoTranslatorTest, TextsGrowWithAccentsAndKeepWhatTheCodeFillsIn) {
    // Letters take accents, while placeholders, tags, entities and the mnemonic's & come through
    // unchanged. The padding grows with the text, from four tildes for "Start" to eight for the 28
    // characters of the water line. An empty text stays empty, without brackets.
    const struct {
        const char* source;
        const char* pseudo;
    } cases[] = {
        {"Start", "[Šţåŕţ ~~~~]"},
        {"%n min", "[%n mîñ ~~~~]"},
        {"You're all set, %1", "[Ýöü'ŕé åll šéţ, %1 ~~~~]"},
        {"Time for some water, {name}?", "[Ţîmé föŕ šömé wåţéŕ, {name}? ~~~~~~~~]"},
        {"%L1 of %L2 ml today", "[%L1 öf %L2 ml ţödåý ~~~~~]"},
        {"&Save <b>now</b> &amp; 100%", "[&Šåvé <b>ñöw</b> &amp; 100% ~~~~~~~~]"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PseudoTranslator::pseudo(QString::fromUtf8(c.source)).toStdString(), c.pseudo);

    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    // The translator leaves %n in its text; Qt puts the 3 in afterwards, so the count survives the
    // accents.
    EXPECT_EQ(QCoreApplication::translate("Stats", "%n days", nullptr, 3),
              QStringLiteral("[3 dåýš ~~~~]"));
    QCoreApplication::removeTranslator(&pseudo);
    // Qt alone would only replace %n and give "1 days"; the singular comes from an English
    // translation that is still installed.
    EXPECT_EQ(QCoreApplication::translate("Stats", "%n days", nullptr, 1), QStringLiteral("1 day"))
        << "English again once it is gone";
}

// The walk itself: each kind of cut is named, a text with room is not.
TEST(TextFitTest, NamesEachKindOfCutAndNothingElse) {
    QWidget root;
    root.resize(200, 100);
    auto* fits = new QLabel(QStringLiteral("Fits"), &root);
    fits->adjustSize();
    // One line without word wrap, held in a box 40 pixels wide.
    auto* narrow = new QLabel(QStringLiteral("A line far too long for its box"), &root);
    narrow->setGeometry(0, 20, 40, 20);
    auto* low =
        new QLabel(QStringLiteral("Wrapped over several lines in a box one line high"), &root);
    // With wrapping on, the width no longer cuts the text; the 16 pixel height does.
    low->setWordWrap(true);
    low->setGeometry(0, 40, 90, 16);
    auto* button = new QPushButton(QStringLiteral("Squeezed button"), &root);
    button->setGeometry(100, 0, 30, 30);
    auto* outside = new QLabel(QStringLiteral("Out"), &root);
    outside->adjustSize();
    // Leaves 10 pixels to the root's right and bottom edges, less than the label needs, though its
    // own box fits its text.
    outside->move(190, 90);
    root.show();
    QCoreApplication::processEvents();

    QStringList cut = test::cutTexts(&root);
    // Four findings for five widgets: the label that fits is not among them. The checks below
    // index the list and count on the findings coming in the order the widgets were made.
    ASSERT_EQ(cut.size(), 4) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cut[0].contains(QStringLiteral("narrower than its one line")))
        << cut[0].toStdString();
    EXPECT_TRUE(cut[1].contains(QStringLiteral("lower than its wrapped lines")))
        << cut[1].toStdString();
    EXPECT_TRUE(cut[2].contains(QStringLiteral("narrower than its text"))) << cut[2].toStdString();
    EXPECT_TRUE(cut[3].contains(QStringLiteral("reaches outside"))) << cut[3].toStdString();
}

class TranslatedScreensFitTest : public ::testing::TestWithParam<std::string> {
protected:
    // Runs even when an assertion ends the test body early, so a failed language does not carry
    // over into later tests.
    void TearDown() override {
        // The suite reads English texts and formats.
        QLocale::setDefault(uiLocale(QString(), QLocale::c()));
        AppTheme::light().install();
    }
};

TEST_P(TranslatedScreensFitTest, EveryTextFitsItsBox) {
    // Text widths depend on the font, so measuring with a substitute would prove nothing about the
    // real screens.
    ASSERT_TRUE(registerFonts());
    const QString language = QString::fromStdString(GetParam());
    Translations translations;
    // Lives until the end of the test body; a QTranslator removes itself from the application when
    // destroyed.
    PseudoTranslator pseudo;
    if (language == QLatin1String("pseudo"))
        QCoreApplication::installTranslator(&pseudo);
    else
        ASSERT_TRUE(translations.use(QLocale(language)));
    AppTheme::light().install();

    ScreenCatalogue catalogue;
    // Problems are gathered over all screens and reported together, so one run lists everything
    // cut in a language.
    QStringList cut;
    for (const CatalogueScreen& screen : catalogue.screens()) {
        const auto widget = ScreenCatalogue::show(screen);
        for (const QString& problem : test::cutTexts(widget.get()))
            cut << screen.name + QStringLiteral(": ") + problem;
        // The card shows one warning picked at random: every line of every chain must fit it.
        if (auto* headsUp = qobject_cast<HeadsUpPage*>(widget.get())) {
            std::vector<WarningChain> chains = WarningChainPicker::chains();
            // Added by hand so that the calm chain's steps are measured along with the others.
            chains.push_back(WarningChainPicker::calm());
            for (const WarningChain& chain : chains) {
                for (const WarningStep& step : chain.steps) {
                    // Steps hold the source text, which is looked up here under the "HeadsUp"
                    // context. The temporary UTF-8 bytes live until the end of the statement, long
                    // enough for the call.
                    headsUp->textLabel()->setText(
                        QCoreApplication::translate("HeadsUp", step.text.toUtf8().constData()));
                    // Lets the layout settle on the new text; otherwise the boxes could still be
                    // those of the previous step.
                    QCoreApplication::processEvents();
                    for (const QString& problem : test::cutTexts(headsUp))
                        cut << screen.name + QStringLiteral(": ") + problem;
                }
            }
        }
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " cut in " << language.toStdString() << ":\n"
                               << cut.join(QLatin1Char('\n')).toStdString();
}

// The code becomes the end of the test's name, as in
// Languages/TranslatedScreensFitTest.EveryTextFitsItsBox/pseudo. GoogleTest needs these endings to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedScreensFitTest, ::testing::ValuesIn(languages()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace kibu
