/*
 * Overlays a suffix label inside a QLineEdit and puts one line under it that shows either the help
 * or an error. Each text change runs showMessage, which asks error(), which may in turn ask
 * value() and parse(), so the message, the outline and the accessible description follow the text.
 * An error given by setError outranks the range error and stays through typing until setError is
 * called again. The suffix is positioned by hand, so placeSuffix reruns when the field's size,
 * style or font changes.
 */
#include "presentation/common/number_field.h"

#include "presentation/theme/app_theme.h"
#include "presentation/theme/text_style.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>
#include <climits>

namespace kibu {

namespace {

int digitsOf(int n) {
    return int(QString::number(n).size());
}

} // namespace

NumberField::NumberField(const QString& label, const QString& suffix, const QString& help,
                         QWidget* parent)
    : QWidget(parent)
    , edit_(new QLineEdit(this))
    , suffix_(makeLabel(suffix, TextStyle::body(), /*muted=*/true, edit_))
    , message_(makeLabel(QString(), TextStyle::caption(), /*muted=*/true, this))
    , help_(help) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (!label.isEmpty()) {
        label_ = makeLabel(label, TextStyle::emphasis(), false, this);
        label_->setBuddy(edit_);
        column->addWidget(label_);
    }
    column->addWidget(edit_);
    column->addWidget(message_);

    // The pattern restrains typing and allows an empty field, but setText bypasses it, so parse
    // checks the characters itself.
    edit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit_));
    edit_->setMaxLength(digitsOf(max_));
    edit_->setInputMethodHints(Qt::ImhDigitsOnly);
    edit_->setAccessibleName(label.isEmpty() ? suffix : label);
    edit_->setAccessibleDescription(help);
    suffix_->setAttribute(Qt::WA_TransparentForMouseEvents);
    suffix_->setAccessibleName(QString()); // part of the field, not a line of its own
    suffix_->setVisible(!suffix.isEmpty());
    setFocusProxy(edit_);
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textChanged, this, [this] { showMessage(); });
    placeSuffix();
    showMessage();
}

void NumberField::setRange(int min, int max, const QString& rangeError) {
    // The bounds are stored before setMaxLength, because a lower limit can cut the text and fire
    // textChanged, which already reads them. With a maximum of 500 the limit is 3 digits: 1234 is
    // cut to 123, while 999 still fits but reads as none.
    min_ = min;
    max_ = std::max(min, max);
    rangeError_ = rangeError;
    edit_->setMaxLength(digitsOf(max_));
    showMessage();
}

void NumberField::setError(const QString& error) {
    error_ = error;
    showMessage();
}

QString NumberField::error() const {
    if (!error_.isEmpty())
        return error_;
    return !rangeError_.isEmpty() && !value() ? rangeError_ : QString();
}

QString NumberField::text() const {
    return edit_->text();
}

void NumberField::setText(const QString& text) {
    edit_->setText(text);
}

std::optional<int> NumberField::value() const {
    const auto n = parse(edit_->text());
    if (!n || *n < min_ || *n > max_)
        return std::nullopt;
    return n;
}

std::optional<int> NumberField::parse(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    long long n = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // Capping at each step keeps the next multiplication by ten within long long, however long
        // the text; 3000000000 comes out as 2147483647.
        n = std::min<long long>(n * 10 + (c.unicode() - '0'), INT_MAX);
    }
    return int(n);
}

void NumberField::showMessage() {
    const QString error = this->error();
    const QString shown = error.isEmpty() ? help_ : error;
    message_->setText(shown);
    message_->setVisible(!shown.isEmpty());
    if (error.isEmpty()) {
        applyTextStyle(message_, TextStyle::caption(), /*muted=*/true);
    } else {
        TextStyle style = TextStyle::caption();
        style.color = qcolor(fixed_colors::danger);
        applyTextStyle(message_, style);
    }
    // The error goes where the help was: screen readers read it with the field.
    edit_->setAccessibleDescription(shown);
    // Style sheet rules that test a property are matched when the widget is polished, so a flip
    // needs a repolish; the comparison spares that on keystrokes that leave the state alone.
    if (edit_->property("error").toBool() != !error.isEmpty()) {
        edit_->setProperty("error", !error.isEmpty()); // the style sheet draws a red outline
        edit_->style()->unpolish(edit_);
        edit_->style()->polish(edit_);
    }
}

void NumberField::placeSuffix() {
    // isHidden looks at the explicit hide, so the suffix is laid out even before its window is
    // shown.
    if (suffix_->isHidden() || suffix_->text().isEmpty()) {
        edit_->setTextMargins(0, 0, 0, 0);
        return;
    }
    // As tall as the field and centred in it the way the field centres its own text, so that
    // both sit on one line.
    suffix_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    suffix_->resize(suffix_->sizeHint().width(), edit_->height());
    const int right = 10;
    // In a 200 px field a 24 px suffix starts at 166, and the 28 px right text margin keeps digits
    // from running under it.
    suffix_->move(edit_->width() - suffix_->width() - right, 0);
    edit_->setTextMargins(0, 0, suffix_->width() + 4, 0);
}

bool NumberField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::Resize)
        placeSuffix();
    return QWidget::eventFilter(watched, event);
}

void NumberField::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        placeSuffix();
}

} // namespace kibu
