#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace kibu {

// Kibu's texts and Qt's own (its dialogs and buttons) in one language. The English plural
// forms are always underneath, so a text without a translation still counts "1 day".
class Translations {
public:
    Translations() = default;
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Installs the locale's translations in place of the ones installed before and makes the
    // locale the default for numbers and dates. False when Kibu has no texts in its language
    // (the English ones are used).
    bool use(const QLocale& locale);

private:
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

} // namespace kibu
