#pragma once

#include "core/cubit.h"
#include "services/app_info_service.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace kibu {

class StatsRepository;
class WaterRepository;

struct AboutState {
    std::optional<AppVersion> version; // absent until read
    std::int64_t breaks = 0;
    std::int64_t focusMinutes = 0;
    std::int64_t waterMl = 0;

    bool operator==(const AboutState&) const = default;
    AboutState copyWith(std::optional<AppVersion> newVersion) const {
        AboutState out = *this;
        out.version = std::move(newVersion);
        return out;
    }
};

// The about window's view-model: the lifetime totals, read once, and the version once it has
// been read.
class AboutCubit final : public Cubit<AboutState> {
public:
    AboutCubit(AppInfoService& appInfo, StatsRepository& stats, WaterRepository& water);
    ~AboutCubit() override;

private:
    static QCoro::Task<void> loadVersion(AppInfoService& appInfo, std::weak_ptr<AboutCubit*> self);

    // Lets the version load find out whether this view-model still exists.
    std::shared_ptr<AboutCubit*> self_;
};

} // namespace kibu
