#include <QCoreApplication>

#include "core/i18n/languages.h"
#include "core/i18n/translations.h"

#include <gtest/gtest.h>

// Tests run with a core application so that streams and timers have an event loop.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // English texts and formats whatever the machine's locale: tests read them as shown.
    kibu::Translations translations;
    translations.use(kibu::uiLocale(QString(), QLocale::c()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
