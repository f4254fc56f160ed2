#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace kibu {

class ServiceLocator;
class WindowManager;

// A window manager whose windows go nowhere, for frames drawn outside a window.
WindowManager& galleryWindow();

// Registers a window manager that goes nowhere and a launch-at-login facility that registers
// nothing, which the settings and onboarding routes reach through the registry.
void registerGalleryScreenServices(ServiceLocator& locator);

// One screen as Kibu shows it: its name (timer_idle, settings_water, break_1366x768...), the
// size of its window and how to build it. Building puts the stand-in services into the state
// the screen shows, so build one screen at a time and drop it before building the next.
struct CatalogueScreen {
    QString name;
    QSize size;
    std::function<std::unique_ptr<QWidget>()> build;
};

// Every screen Kibu shows, built from the real registry over a temporary folder with a window,
// tray and links that go nowhere. Texts are read when a screen is built: install the language
// first.
class ScreenCatalogue {
public:
    ScreenCatalogue();
    ~ScreenCatalogue();
    ScreenCatalogue(const ScreenCatalogue&) = delete;
    ScreenCatalogue& operator=(const ScreenCatalogue&) = delete;

    const std::vector<CatalogueScreen>& screens() const { return screens_; }

    // Builds the screen at its window's size, shows it (offscreen it is laid out and polished
    // without a visible window) and lets its animations finish.
    static std::unique_ptr<QWidget> show(const CatalogueScreen& screen);

private:
    struct Services;
    std::unique_ptr<Services> services_;
    std::vector<CatalogueScreen> screens_;
};

// Writes <screen>_<palette>.png for every screen in the light and the dark palette into outDir;
// returns how many could not be written.
int renderScreenCatalogue(const QString& outDir);

} // namespace kibu
