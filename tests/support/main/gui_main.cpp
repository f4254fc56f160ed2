#include <QApplication>

#include "core/i18n/languages.h"
#include "core/i18n/translations.h"

#include <gtest/gtest.h>

// Widget tests draw on the offscreen platform unless the environment names another.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // English texts and formats whatever the machine's locale: tests read them as shown.
    kibu::Translations translations;
    translations.use(kibu::uiLocale(QString(), QLocale::c()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
