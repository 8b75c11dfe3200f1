#pragma once

#include "core/time/Clock.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Injection.h"
#include "world/stations/craft/BlueprintCraft.h"
#include "world/stations/craft/BoostStationBlueprint.h"

#include <cstddef>

namespace Ui::InventoryUi {
class ITemporaryMessagePanel;
}
namespace Zelk::Analytics {
class IAnalytics;
}

namespace Stations {

using ::Blueprints::ECanProduce;

// What StationCraft keeps.
struct StationCraftNeeds {
    ::Blueprints::IBlueprintCraft& _craft;
    StorekeeperContext& _storekeeper;
    ::Ecs::IClock& _clock;
    ::Zelk::Statistics::IStatistics& _statistics;
    ::Zelk::Analytics::IAnalytics& _analytics;
    IBoostStationBlueprint& _boost;
    ::Ui::InventoryUi::ITemporaryMessagePanel& _messages;
    UmpireContext& _umpire;
};

// A station's craft queue as the player drives it: checking and starting crafts, taking results
// and passing a tap on a running element to the boost offer.
class StationCraft final : private Platform::Di::Keeps<StationCraftNeeds> {
public:
    StationCraft(const StationCraftNeeds& needs, ::Shared::SharedContextProvider& shared);

    ECanProduce CanCraft(StructureEntity& station, const ::Blueprints::BlueprintId& blueprint);
    // Checks, takes one unit's ingredients and starts it; CanBuyForCoins counts as a go-ahead.
    ECanProduce Craft(StructureEntity& station, const ::Blueprints::BlueprintId& blueprint);
    // Only the queue's room is checked; the upgrade flow starts builds and repairs with it.
    ECanProduce CraftWithoutConsume(StructureEntity& station, const ::Blueprints::BlueprintId& blueprint);
    void StartCraft(StructureEntity& station, const ::Blueprints::BlueprintId& blueprint);
    double GetTimestamp(StructureEntity& station);
    // A tap on element index: a complete one is taken, a running one offered a boost.
    void OnTake(StructureEntity& station, std::size_t index);
    void BoostQueueElement(StructureEntity& station, std::size_t index);
    // Hands out element index's result when it fits; an index outside the queue does nothing.
    void TakeQueueElement(StructureEntity& station, std::size_t index);
    void RaiseEvents(StructureEntity& station);
    void RefreshContainer(::Ecs::Storekeeper::EContainerType type);
    bool HasIncompleteQuestDependency(const StructureEntity& station);

private:
    void Send(const std::string& parameter, const std::string& value);
    void Send(const std::string& parameter, std::int32_t value);

    SharedContext& _shared;
};

} // namespace Stations
