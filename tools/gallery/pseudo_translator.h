#pragma once

#include <QString>
#include <QTranslator>

namespace kibu {

// A made-up language for checking layouts before translators have written a word: every text
// comes back about 40 % longer, with accented letters, in brackets, e.g. "Start" as
// "[Šţåŕţ ~~~~]". Placeholders (%1, %L2, %n, {name}), ampersands and markup stay as they are,
// so the texts still work wherever the code fills them in.
class PseudoTranslator : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

    // The pseudo form of one text.
    static QString pseudo(const QString& source);
};

} // namespace kibu
