#include "presentation/features/heads_up/heads_up_page.h"
#include "presentation/theme/app_theme.h"
#include "services/heads_up_watcher.h"
#include "services/prompt_tracker.h"
#include "ui/pixels.h"
#include "viewmodels/viewmodel_fixture.h"

#include <QLabel>

namespace kibu {
namespace {

using namespace test;

class HeadsUpPageTest : public ViewModelFixture {
protected:
    std::unique_ptr<HeadsUpPage> open() {
        auto page = std::make_unique<HeadsUpPage>(
            HeadsUpPage::Deps{engine, picker, tracker, watcher, timers, clock, [] {}});
        page->resize(440, 150); // the card's window
        page->show();
        drainEvents();
        return page;
    }

    PromptTracker tracker{*prefs};
    HeadsUpWatcher watcher{engine, tracker};
    WarningChainPicker picker{Random(7), clock};
};

// The card stands in a corner over other windows: a 1 px outline in the border colour all
// round sets it off from them, in either palette.
TEST_F(HeadsUpPageTest, TheCardHasTheOutlineOfACard) {
    for (const AppTheme& theme : {AppTheme::light(), AppTheme::dark()}) {
        theme.install();
        auto page = open();
        const QImage image = picture(*page);
        const int w = image.width();
        const int h = image.height();
        const Argb border = theme.palette.border;
        const Argb surface = theme.palette.surface;
        for (const QPoint edge : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0),
                                  QPoint(w / 2, h - 1), QPoint(0, 0), QPoint(w - 1, h - 1)})
            EXPECT_TRUE(near(image.pixel(edge), border))
                << "edge at " << edge.x() << "," << edge.y() << ": " << hex(image.pixel(edge));
        // Just inside the outline the card's own surface.
        for (const QPoint inside : {QPoint(1, h - 2), QPoint(w - 2, h - 2), QPoint(w - 2, 1)})
            EXPECT_TRUE(near(image.pixel(inside), surface))
                << "inside at " << inside.x() << "," << inside.y() << ": "
                << hex(image.pixel(inside));
    }
}

} // namespace
} // namespace kibu
