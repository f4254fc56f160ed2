#include "presentation/features/about/acknowledgements_dialog.h"

#include "presentation/features/about/model/licence_notice.h"
#include "presentation/theme/text_style.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kibu {

const std::vector<AcknowledgementsDialog::Component>& AcknowledgementsDialog::components() {
    static const std::vector<Component> list{
        {QStringLiteral("Qt 6"), QStringLiteral("The toolkit of Kibu's windows, tray and files"),
         QStringLiteral(":/licences/Qt.txt")},
        {QStringLiteral("QCoro"), QStringLiteral("Coroutines for Qt"),
         QStringLiteral(":/licences/QCoro.txt")},
        {QStringLiteral("nlohmann/json"), QStringLiteral("JSON for Modern C++"),
         QStringLiteral(":/licences/nlohmann-json.txt")},
        {QStringLiteral("zlib"), QStringLiteral("The checksum of the stats files"),
         QStringLiteral(":/licences/zlib.txt")},
        {QStringLiteral("DM Sans"), QStringLiteral("The typeface, under the SIL Open Font License"),
         QStringLiteral(":/fonts/DMSans-OFL.txt")},
    };
    return list;
}

QString AcknowledgementsDialog::licenceText(const Component& component) {
    QFile file(component.resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return component.name + QStringLiteral("\n\n") +
           noticeText(readLicenceNotice(QString::fromUtf8(file.readAll())));
}

AcknowledgementsDialog::AcknowledgementsDialog(const QString& versionText, QWidget* parent)
    : QDialog(parent)
    , list_(new QListWidget)
    , text_(new QPlainTextEdit) {
    setWindowTitle(QStringLiteral("Acknowledgements"));
    resize(720, 480);
    auto* column = new QVBoxLayout(this);
    column->addWidget(makeLabel(QStringLiteral("Kibu is built with these libraries and fonts."),
                                TextStyle::label()));
    if (!versionText.isEmpty())
        column->addWidget(
            makeLabel(QStringLiteral("Kibu ") + versionText, TextStyle::caption(), true));
    auto* row = new QHBoxLayout;
    list_->setAccessibleName(QStringLiteral("Components"));
    list_->setMaximumWidth(200);
    for (const Component& c : components()) {
        auto* item = new QListWidgetItem(c.name, list_);
        item->setToolTip(c.summary);
    }
    text_->setReadOnly(true);
    text_->setAccessibleName(QStringLiteral("Licence"));
    // Reflowed paragraphs, wrapped at the width of the box.
    text_->setFont(TextStyle::body().font());
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < int(components().size()))
            text_->setPlainText(licenceText(components()[std::size_t(row)]));
    });
    row->addWidget(list_);
    row->addWidget(text_, 1);
    column->addLayout(row, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    list_->setCurrentRow(0);
}

} // namespace kibu
