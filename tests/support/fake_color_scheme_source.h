/*
 * Holds one colour scheme, light at first, and tells its stream about real changes only.
 */
#pragma once

#include "platform/color_scheme_source.h"

namespace kibu::test {

// A desktop whose colour scheme the test switches.
class FakeColorSchemeSource : public ColorSchemeSource {
public:
    ColorScheme current() const override { return scheme_; }
    Stream<ColorScheme>& changes() override { return changes_; }

    void set(ColorScheme scheme) {
        if (scheme == scheme_)
            return;
        // Stored before the event goes out, so a listener that reads current() gets the new
        // scheme.
        scheme_ = scheme;
        changes_.add(scheme);
    }

private:
    ColorScheme scheme_ = ColorScheme::light;
    Stream<ColorScheme> changes_;
};

} // namespace kibu::test
