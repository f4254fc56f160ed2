#include "presentation/common/grapheme_line_edit.h"

#include "data/repositories/settings_repository.h"

#include <QValidator>

namespace kibu {

namespace {

// Cuts the text in place: the line edit takes what validate leaves as the new text.
class GraphemeLimit : public QValidator {
public:
    GraphemeLimit(int max, QObject* parent)
        : QValidator(parent)
        , max_(max) {}

    State validate(QString& input, int& pos) const override {
        const QString kept = SettingsRepository::firstGraphemes(input, max_);
        if (kept.size() != input.size()) {
            input = kept;
            pos = std::min(pos, int(input.size()));
        }
        return Acceptable;
    }

private:
    int max_;
};

} // namespace

GraphemeLineEdit::GraphemeLineEdit(int maxCharacters, QWidget* parent)
    : QLineEdit(parent)
    , max_(maxCharacters) {
    setValidator(new GraphemeLimit(max_, this));
}

} // namespace kibu
