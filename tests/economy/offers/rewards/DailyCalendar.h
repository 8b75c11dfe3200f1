#pragma once

// The calendar's state and the helper that reads it, over a clock and a phone time zone the test
// sets.

#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/services/LocalTime.h"
#include "services/localization/ILocalization.h"
#include "support/core/StillClock.h"
#include "support/services/analytics/NullStatistics.h"
#include "ui/hud/startup/StartupWindows.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace RewardsTests {

using Platform::Services::LocalDateTime;
using Platform::Services::TimeZone;

// The phone's zone; its wall clock is not read (the game clock is).
class ZoneClock final : public Platform::Services::ILocalClock {
public:
    LocalDateTime Now() const override { return {}; }
    const TimeZone& Zone() const override { return zone; }
    TimeZone zone;
};

// The three day captions; other keys read as themselves.
class DayTexts final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        const auto found = _texts.find(std::string(key));
        if (found == _texts.end()) return Zelk::Localization::LocalizedText::Missing(std::string(key));
        return Zelk::Localization::LocalizedText::Stored(found->second);
    }
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }

private:
    std::map<std::string, std::optional<std::string>> _texts{
        {"Ui.DailyDrop.Today", "Today"}, {"Ui.DailyDrop.Tomorrow", "Tomorrow"}, {"Ui.DailyDrop.Day", "Day"}};
};

// "DogHealing" with the total a test gives it.
class DogHealing final : public Support::Analytics::NullStatistics {
public:
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        Zelk::Statistics::StatisticsEntry entry;
        if (key == "DogHealing") {
            entry.Total = total;
            entry.Count = total > 0.0 ? 1 : 0;
        }
        return entry;
    }
    double total = 0.0;
};

// The Unix seconds of a wall-clock time read at an offset from UTC in minutes.
inline std::int64_t UnixAt(LocalDateTime local, int offsetMinutes) {
    constexpr std::int64_t epoch = 621'355'968'000'000'000;
    return (local.Ticks() - epoch) / LocalDateTime::TicksPerSecond - std::int64_t{offsetMinutes} * 60;
}

// Standard time one hour ahead of UTC and daylight time two hours ahead, from the last Sunday of
// March to the last Sunday of October, at the given local hours.
inline TimeZone Seasonal(int startHour = 2, int endHour = 3) {
    TimeZone zone;
    zone.standardName = "Zone";
    zone.standardOffsetMinutes = 60;
    Platform::Services::DaylightSaving saving;
    saving.start = {3, 5, 0, startHour};
    saving.end = {10, 5, 0, endHour};
    saving.deltaMinutes = 60;
    zone.daylight = saving;
    return zone;
}

class DailyCalendar {
public:
    DailyCalendar() {
        shared.InitializeEntityIndices();
        map.InitializeEntityIndices();
        SharedEntity* player = shared.CreateEntity();
        player->isPlayer(true);
        player->AddCurrentLocation(Plan::LocationId(std::string("Location.Base")));
    }

    void At(const char* location) {
        shared.playerEntity()->ReplaceCurrentLocation(Plan::LocationId(std::string(location)));
    }
    // The game clock at a wall-clock time of the zone, read at the offset given.
    void Now(LocalDateTime local, int offsetMinutes) { clock.now = UnixAt(local, offsetMinutes); }
    void State(double timestamp, std::int32_t day, std::int32_t coins) {
        if (shared.hasDailyReward())
            shared.ReplaceDailyReward(timestamp, day, coins);
        else
            shared.SetDailyReward(timestamp, day, coins);
    }

    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    MapContext map;
    ::Shared::MapContextProvider mapProvider{Platform::Di::ByHand{}, map};
    CoreTests::StillClock clock;
    ZoneClock zone;
    DayTexts texts;
    DogHealing healed;
    Ui::Hud::Startup::DailyRewardHelper helper{{sharedProvider, clock, texts, healed, zone, mapProvider}};
};

} // namespace RewardsTests
