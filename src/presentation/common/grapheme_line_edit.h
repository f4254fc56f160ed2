#pragma once

#include <QLineEdit>

namespace kibu {

// A one-line text field that keeps at most the first maxCharacters user-perceived characters
// (an emoji with its modifiers, a letter with its combining marks count as one), whether typed
// or pasted; textEdited reports the text as kept. Cut the same way the settings store cuts names.
class GraphemeLineEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kDefaultMax = 30;

    explicit GraphemeLineEdit(int maxCharacters = kDefaultMax, QWidget* parent = nullptr);

    int maxCharacters() const { return max_; }

private:
    int max_;
};

} // namespace kibu
