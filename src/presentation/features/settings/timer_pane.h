#pragma once

#include "presentation/features/settings/settings_pane_parts.h"
#include "presentation/features/settings/settings_panes.h"

namespace kibu {

class NumberField;
class SettingRow;

// Focus length (preset chips or a custom field), break length, the heads-up, the daily goal
// and the short eye rests between breaks.
class TimerPane final : public SettingsPaneWidget {
public:
    TimerPane(SettingsCubit& cubit, const SettingsLoaded& s, RunOperation run);

    void show(const SettingsLoaded& s) override;

    NumberField* customField() const { return customField_; }
    SettingRow* eyeRestRow() const { return eyeRest_; }
    settings_pane::IntChoice* eyeRestInterval() const { return eyeRestInterval_; }
    settings_pane::IntChoice* eyeRestLength() const { return eyeRestLength_; }

private:
    void chooseFocus(std::int64_t value);

    SettingsCubit& cubit_;
    RunOperation run_;
    // Custom mode as chosen in this pane (or opened on a stored custom length); a stored
    // length that is no preset turns it on as well.
    bool customChosen_;
    settings_pane::IntChoice* focus_;
    NumberField* customField_;
    settings_pane::IntChoice* breakLength_;
    SettingRow* headsUp_;
    settings_pane::IntChoice* goal_;
    SettingRow* eyeRest_;
    settings_pane::IntChoice* eyeRestInterval_;
    settings_pane::IntChoice* eyeRestLength_;
};

} // namespace kibu
