#pragma once

// The scout: the dog's timed searches, queued in the station's ordinary craft queue, what a found
// item gives when claimed, the flags that say whether a search runs, and the notice of the search
// that ends last.

#include "core/time/Clock.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/stations/craft/ECanProduce.h"
#include "world/stations/keys/BlueprintId.h"

#include <cstddef>
#include <vector>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Storekeeper::PickingUp {
class IGiveStrategy;
}

namespace Stations {

class StationLastCraftKeeper;

// What ScoutCraft keeps.
struct ScoutCraftNeeds {
    ::Ecs::IClock& _clock;
    ::Storekeeper::PickingUp::IGiveStrategy& _give;
    UmpireContext& _umpire;
    ::Zelk::Analytics::IAnalytics& _analytics;
    ::Zelk::Statistics::IStatistics& _statistics;
};

class ScoutCraft final : private Platform::Di::Keeps<ScoutCraftNeeds> {
public:
    static constexpr const char* ListParameter = "item_list";
    static constexpr const char* GetParameter = "item_get";

    using Keeps::Keeps;

    // Queues a search for the blueprint; only the queue's room is checked and nothing is consumed.
    ::Blueprints::ECanProduce Craft(StructureEntity& station, const ::Blueprints::BlueprintId& blueprint);
    // When a new search would start: now, or when the last running one ends on its full duration.
    double GetTimestamp(StructureEntity& station) const;
    // Gives the stored item at index to the player; the list itself is left as it is. An index
    // outside the list throws before anything is given or counted.
    void OnClaim(StructureEntity& station, std::size_t index);
};

// What ScoutActionUpdateSystem keeps.
struct ScoutActionUpdateSystemNeeds {
    StructureContext& _structures;
};

// Each frame: a scout is Locked while its last search runs and Used once it is complete, and its
// queue is replaced so the queue timing runs for it.
class ScoutActionUpdateSystem final : public ::Ecs::AExecuteSystem,
                                      private Platform::Di::Keeps<ScoutActionUpdateSystemNeeds> {
public:
    explicit ScoutActionUpdateSystem(const ScoutActionUpdateSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<StructureEntity>& _stations;
    std::vector<StructureEntity*> _buffer;
};

// What ScoutNotificationSystem keeps.
struct ScoutNotificationSystemNeeds {
    StructureContext& _context;
    StationLastCraftKeeper& _keeper;
};

// Tells the keeper about the scout whose searches end last.
class ScoutNotificationSystem final : public ::Ecs::AReactiveSystem<StructureEntity>,
                                      private Platform::Di::Keeps<ScoutNotificationSystemNeeds> {
public:
    explicit ScoutNotificationSystem(const ScoutNotificationSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Stations
