/*
 * Lets the user pick a component from a list and read its licence in a box beside it. The list is
 * filled from the component table in order, so a row number doubles as an index into that table.
 * Each row change reads the embedded text afresh, passes it through readLicenceNotice and
 * noticeText, and replaces the contents of the box.
 */
#include "presentation/features/about/acknowledgements_dialog.h"

#include "presentation/features/about/model/licence_notice.h"
#include "presentation/theme/text_style.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kibu {

// The returned reference stays valid because the table is a function-local static. Its summaries
// keep the language in force at the first call.
const std::vector<AcknowledgementsDialog::Component>& AcknowledgementsDialog::components() {
    // Built on first use, after the translator is installed; the names are the projects' own.
    static const std::vector<Component> list{
        {QStringLiteral("Qt 6"), QCoreApplication::translate("About", "The toolkit of Kibu's windows, tray and files"),
         QStringLiteral(":/licences/Qt.txt")},
        {QStringLiteral("QCoro"), QCoreApplication::translate("About", "Coroutines for Qt"),
         QStringLiteral(":/licences/QCoro.txt")},
        {QStringLiteral("nlohmann/json"), QCoreApplication::translate("About", "JSON for Modern C++"),
         QStringLiteral(":/licences/nlohmann-json.txt")},
        {QStringLiteral("zlib"), QCoreApplication::translate("About", "The checksum of the stats files"),
         QStringLiteral(":/licences/zlib.txt")},
        {QStringLiteral("DM Sans"), QCoreApplication::translate("About", "The typeface, under the SIL Open Font License"),
         QStringLiteral(":/fonts/DMSans-OFL.txt")},
    };
    return list;
}

QString AcknowledgementsDialog::licenceText(const Component& component) {
    QFile file(component.resource);
    // A resource that cannot be opened gives an empty text, without even the component's name, so
    // the box goes blank instead of keeping the previous licence.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return component.name + QStringLiteral("\n\n") +
           noticeText(readLicenceNotice(QString::fromUtf8(file.readAll())));
}

AcknowledgementsDialog::AcknowledgementsDialog(const QString& versionText, QWidget* parent)
    : QDialog(parent)
    , list_(new QListWidget)
    , text_(new QPlainTextEdit) {
    setWindowTitle(QCoreApplication::translate("About", "Acknowledgements"));
    resize(720, 480);
    auto* column = new QVBoxLayout(this);
    column->addWidget(makeLabel(QCoreApplication::translate("About", "Kibu is built with these libraries and fonts."),
                                TextStyle::label()));
    if (!versionText.isEmpty())
        column->addWidget(
            //: %1 is the version text, e.g. "Version 1.4.2 (17)"
            makeLabel(QCoreApplication::translate("About", "Kibu %1").arg(versionText), TextStyle::caption(), true));
    auto* row = new QHBoxLayout;
    list_->setAccessibleName(QCoreApplication::translate("About", "Components"));
    list_->setMaximumWidth(200);
    for (const Component& c : components()) {
        // Passing list_ as the parent appends the item and hands its ownership to the list.
        auto* item = new QListWidgetItem(c.name, list_);
        item->setToolTip(c.summary);
    }
    text_->setReadOnly(true);
    text_->setAccessibleName(QCoreApplication::translate("About", "Licence"));
    // Reflowed paragraphs, wrapped at the width of the box.
    text_->setFont(TextStyle::body().font());
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Qt reports row -1 when the list has no current item; the bounds check keeps that from being
    // used as an index.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < int(components().size()))
            text_->setPlainText(licenceText(components()[std::size_t(row)]));
    });
    row->addWidget(list_);
    row->addWidget(text_, 1);
    // The list and the box were created without a parent; adding their row here reparents them to
    // the dialog, which then deletes them.
    column->addLayout(row, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    // Must follow the connect above: the move from no row to row 0 emits the signal that loads the
    // first licence.
    list_->setCurrentRow(0);
}

} // namespace kibu
