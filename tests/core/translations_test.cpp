/*
 * Checks the shipped translation files against the texts extracted from the sources, then the
 * choice of language and the plural forms at run time. The catalogue tests parse the .ts files
 * into maps with one shared key format and compare them entry by entry. The plural test uses the
 * same maps to learn which text to expect, then asks Qt for the translation that is really in use.
 */
#include "core/i18n/languages.h"
#include "core/i18n/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kibu {
namespace {

// One entry of a .ts file. A plain message has a single form; a numerus message has one for each
// plural form of its language, in file order, so a form's index has a meaning.
struct Message {
    bool numerus = false;
    bool finished = false;
    QStringList forms; // the translation, or each plural form
};

// context + "\x1f" + source + "\x1f" + disambiguation → message
using Catalogue = std::map<QString, Message>;

// Reads a .ts file in one pass, gathering the parts of a message as they come and storing it at
// its end tag. An unreadable file is reported and gives an empty catalogue, so callers that must
// not pass on nothing need a check of their own.
Catalogue readTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    Catalogue out;
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                // The context is named once, before its messages, and therefore stays set until
                // the next context begins.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{};
                message.numerus = xml.attributes().value(QLatin1String("numerus")) ==
                                  QLatin1String("yes");
                // A message need not have a comment. Without this reset it would take over the one
                // from the message before and be stored under a wrong key.
                source.clear();
                comment.clear();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                // A finished translation carries no type attribute; marks such as "unfinished" are
                // written there.
                message.finished = type.isEmpty();
                // In a numerus message this element holds child elements, which readElementText
                // treats as an error by default. Its forms are picked up further down, one by one.
                if (!message.numerus)
                    message.forms << xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // The disambiguation is empty for most texts, but its separator is still written: "%n
            // days" in Stats is stored as Stats, separator, "%n days", separator. Lookups must
            // build the key the same way.
            out[context + QChar(0x1f) + source + QChar(0x1f) + comment] = message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

// Collects the markers %0 to %9 and %n as a set, so order and repetition do not matter: a
// translation may move %2 before %1 or use one of them twice.
std::set<QString> placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(\\d|n)"));
    std::set<QString> found;
    for (const auto& m : marker.globalMatch(text))
        found.insert(m.captured(0));
    return found;
}

QString shown(const QString& key) {
    QString k = key;
    return k.replace(QChar(0x1f), QStringLiteral(" | "));
}

// The extracted texts come from the build directory, while the shipped translations are read from
// the source tree, so the test needs the extraction to have run.
const QString kSources = QStringLiteral(KIBU_BINARY_DIR "/i18n/kibu_sources.ts");

QString tsOf(const QString& language) {
    return QStringLiteral(KIBU_SOURCE_DIR "/translations/kibu_%1.ts").arg(language);
}

// Every text of the sources is in every shipped language, finished, with every plural form
// filled and the same placeholders as the English, so no screen falls back to English or
// loses a number.
TEST(Translations, EveryShippedLanguageHasEveryTextOfTheSourcesFinished) {
    const Catalogue sources = readTs(kSources);
    // An empty or badly cut source catalogue would let the loops below pass without checking
    // anything.
    ASSERT_GT(sources.size(), 100u);
    for (const auto& language : shippedLanguages()) {
        if (language.code == QLatin1String("en"))
            continue;
        SCOPED_TRACE(language.code.toStdString());
        const Catalogue shipped = readTs(tsOf(language.code));
        int faults = 0;
        for (const auto& [key, source] : sources) {
            const auto it = shipped.find(key);
            if (it == shipped.end()) {
                ADD_FAILURE() << "missing: " << shown(key).toStdString();
            } else if (!it->second.finished || it->second.forms.isEmpty() ||
                       it->second.forms.contains(QString())) {
                ADD_FAILURE() << "unfinished: " << shown(key).toStdString();
            } else {
                // The middle part of the key is the English text: for the key of "%n days" this
                // gives "%n days", whose only placeholder is %n.
                const QString english = key.section(QChar(0x1f), 1, 1);
                for (const auto& form : it->second.forms) {
                    // Built anew for each form, because the exception for %n below removes it from
                    // the set for that one form.
                    auto expected = placeholders(english);
                    auto got = placeholders(form);
                    // A plural form for exactly one may say "one" in words instead of %n.
                    if (source.numerus && it->second.forms.size() > 1 && !got.count(QStringLiteral("%n")))
                        expected.erase(QStringLiteral("%n"));
                    if (got != expected)
                        ADD_FAILURE() << "placeholders differ: " << shown(key).toStdString()
                                      << " → " << form.toStdString();
                }
                // A text that is present and finished skips the count below.
                continue;
            }
            // Missing and unfinished texts are counted per language. The twenty-first is still
            // reported, then FAIL leaves the whole test, so one absent catalogue does not flood
            // the output.
            if (++faults > 20)
                FAIL() << "more faults left out";
        }
    }
}

// English holds only the plural forms: each one of the sources, both forms given.
TEST(Translations, EnglishHasBothFormsOfEveryCount) {
    const Catalogue sources = readTs(kSources);
    const Catalogue english = readTs(tsOf(QStringLiteral("en")));
    for (const auto& [key, source] : sources) {
        if (!source.numerus)
            continue;
        const auto it = english.find(key);
        // Has to stop the test, since the lines below read through the iterator.
        ASSERT_NE(it, english.end()) << "missing: " << shown(key).toStdString();
        EXPECT_TRUE(it->second.finished) << shown(key).toStdString();
        EXPECT_EQ(it->second.forms.size(), 2) << shown(key).toStdString();
        EXPECT_FALSE(it->second.forms.contains(QString())) << shown(key).toStdString();
    }
}


// The language Kibu speaks from the stored choice and the desktop's locale.
TEST(Translations, TheLanguageFollowsTheChoiceThenTheDesktop) {
    struct Case {
        const char* stored;
        QLocale system;
        const char* locale; // the locale used, by name
        const char* texts;  // the shipped language whose texts show
    };
    // An empty stored choice leaves the decision to the desktop. There, pt_PT keeps its own number
    // and date rules but shows the pt_BR texts, while zh_TW does not borrow zh_CN and drops to
    // English. A stored "fr" beats a German desktop, and the unknown "xx" counts as no choice, so
    // es_MX applies.
    const Case cases[] = {
        {"", QLocale(QStringLiteral("de_AT")), "de_AT", "de"},
        {"", QLocale(QStringLiteral("pt_PT")), "pt_PT", "pt_BR"},
        {"", QLocale(QStringLiteral("zh_CN")), "zh_CN", "zh_CN"},
        {"", QLocale(QStringLiteral("zh_TW")), "en_US", "en"},
        {"", QLocale(QStringLiteral("ja_JP")), "en_US", "en"},
        {"", QLocale(QStringLiteral("en_US")), "en_US", "en"},
        {"", QLocale::c(), "en_GB", "en"},
        {"fr", QLocale(QStringLiteral("de_DE")), "fr_FR", "fr"},
        {"en", QLocale(QStringLiteral("de_DE")), "en_US", "en"},
        {"xx", QLocale(QStringLiteral("es_MX")), "es_MX", "es"},
    };
    for (const auto& c : cases) {
        const QLocale used = uiLocale(QString::fromLatin1(c.stored), c.system);
        EXPECT_EQ(used.name(), QString::fromLatin1(c.locale))
            << c.stored << " " << c.system.name().toStdString();
        EXPECT_EQ(shippedLanguageFor(used), QString::fromLatin1(c.texts)) << c.locale;
    }
}

// Counts read right in each language: the form a language uses for each number, with the
// number in it.
TEST(Translations, CountsTakeEachLanguagesPluralForm) {
    // Taken before any language is put to use, so that the end of the test can go back to it. The
    // closing check for "1 day" expects this starting locale to lead to English.
    const QLocale before;
    const char* context = "Stats";
    const char* source = "%n days";
    struct Case {
        const char* language;
        int n;
        int form; // which of the language's forms
    };
    // The languages differ at zero: English, German take the second form, French and Brazilian
    // Portuguese the first. Chinese has a single form, so both 1 and 21 use index 0.
    const Case cases[] = {{"en", 1, 0}, {"en", 0, 1}, {"en", 2, 1},  {"de", 1, 0}, {"de", 0, 1},
                          {"de", 5, 1}, {"fr", 0, 0}, {"fr", 1, 0},  {"fr", 2, 1}, {"es", 1, 0},
                          {"es", 3, 1}, {"pt_BR", 1, 0}, {"pt_BR", 0, 0}, {"pt_BR", 7, 1},
                          {"zh_CN", 1, 0}, {"zh_CN", 21, 0}};
    for (const auto& c : cases) {
        const QString language = QString::fromLatin1(c.language);
        const Catalogue shipped = readTs(tsOf(language));
        const auto it = shipped.find(QString::fromLatin1(context) + QChar(0x1f) +
                                     QString::fromLatin1(source) + QChar(0x1f));
        ASSERT_NE(it, shipped.end()) << c.language;
        ASSERT_GT(it->second.forms.size(), c.form) << c.language;
        Translations translations;
        translations.use(QLocale(language));
        // The wording comes from the catalogue itself, so rewording a translation does not break
        // this test; picking the wrong form does. For French and 0 it is the first form with %n
        // replaced by "0".
        QString expected = it->second.forms.at(c.form);
        expected.replace(QStringLiteral("%n"), QString::number(c.n));
        EXPECT_EQ(QCoreApplication::translate(context, source, nullptr, c.n), expected)
            << c.language << " " << c.n;
    }
    Translations english;
    english.use(before);
    EXPECT_EQ(QCoreApplication::translate(context, source, nullptr, 1), QStringLiteral("1 day"));
}

} // namespace
} // namespace kibu
