#pragma once

// What starts and stops the structures' clocks: the sleep record's rest end copied to the beds,
// the daily drop waiting for the next daily reward, and a station's upgrade while it runs.

#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ui::Hud::Startup {
class DailyRewardHelper;
}

namespace Ecs::Structures {

// What SleepTimestampSystem keeps.
struct SleepTimestampSystemNeeds {
    StructureContext& _structures;
};

// The sleep record's Timestamp added or removed: every sleep station takes it over (or loses its
// own), and its Clock runs exactly while the record has one.
class SleepTimestampSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                   private Platform::Di::Keeps<SleepTimestampSystemNeeds> {
public:
    static constexpr const char* SleepDataName = "SleepData";
    static constexpr const char* SleepStationId = "Station.Sleep";

    explicit SleepTimestampSystem(const SleepTimestampSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What StructureDailyAddedSystem keeps.
struct StructureDailyAddedSystemNeeds {
    const ::Ui::Hud::Startup::DailyRewardHelper& _helper;
};

// A new daily drop whose reward is not claimable yet counts down to the next reward.
class StructureDailyAddedSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                        private Platform::Di::Keeps<StructureDailyAddedSystemNeeds> {
public:
    StructureDailyAddedSystem(const StructureDailyAddedSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// A daily drop's Clock set or cleared: its model hides while the clock runs, when the drop is
// blocked too, and shows again with the drop open once it stops.
class ClockDailyRewardClockSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit ClockDailyRewardClockSystem(StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// An upgrading station's queue or booster changed: its Clock runs while the queue's last element
// is incomplete.
class StationUpgradeBlueprintQueueClockSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit StationUpgradeBlueprintQueueClockSystem(StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Structures
