#pragma once

// The result lines that measure the place: loot taken, structures explored, doors and chests opened,
// the forced rank of the story quest and the progress of the incident's quest.

#include "ecs/ContextProviders.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "persistence/saves/location/cycle/MapSaveProcessors.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/localization/ILocalization.h"
#include "startup/splash/SplashState.h"
#include "world/results/ALocationResult.h"
#include "world/results/LocationResultSources.h"

#include <cstdint>
#include <string>

namespace Saves {

// What LootFoundResult keeps.
struct LootFoundResultNeeds {
    StorekeeperContext& _storekeeper;
    LocationSaveDataProvider& _location;
};

// The share of the location's loot the player has taken since the map record first counted it.
class LootFoundResult final : public ALocationResult,
                              public ::Saves::ILocationLootCounter,
                              private Platform::Di::Keeps<LootFoundResultNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationResult, ::Saves::ILocationLootCounter>;

    explicit LootFoundResult(const LootFoundResultNeeds& needs)
        : ALocationResult(ELocationResultParameterType::LootFound, ELocationResultValue::Percent), Keeps(needs) {}

    float GetValue() override { return CollectedPercentage(); }

    // The items left in the location's shelves, loot and resource containers.
    std::int32_t CountLocationLoot() override;
    // 1 − left / the record's total, within 0..1. Without a map record, or with one that has not
    // counted the loot yet, 0 and the share is left as it was.
    float CollectedPercentage() override;
};

// What LocationExplorerResult keeps.
struct LocationExplorerResultNeeds {
    StructureContext& _structures;
};

// The share of barricades, doors, stashes and resources that have been worked.
class LocationExplorerResult final : public ALocationResult, private Platform::Di::Keeps<LocationExplorerResultNeeds> {
public:
    using Injection = LocationResultInterfaces;

    explicit LocationExplorerResult(const LocationExplorerResultNeeds& needs)
        : ALocationResult(ELocationResultParameterType::LocationExplored, ELocationResultValue::Percent), Keeps(needs) {
    }

    float GetValue() override;
};

// What ForceValueResult keeps.
struct ForceValueResultNeeds {
    Ecs::Quests::QuestContextProvider& _quests;
};

// 100 while the story quest "Quest.4" waits to be handed in: the screen then shows only this rank.
class ForceValueResult final : public ALocationResult, private Platform::Di::Keeps<ForceValueResultNeeds> {
public:
    using Injection = LocationResultInterfaces;

    explicit ForceValueResult(const ForceValueResultNeeds& needs)
        : ALocationResult(ELocationResultParameterType::ForceValue, ELocationResultValue::Percent), Keeps(needs) {}

    float GetValue() override;
};

// What DoorsOpenedResult keeps.
struct DoorsOpenedResultNeeds {
    StructureContext& _structures;
};

// The barricades no longer locked; the share is over all barricades (not a number without any).
class DoorsOpenedResult final : public ALocationResult, private Platform::Di::Keeps<DoorsOpenedResultNeeds> {
public:
    using Injection = LocationResultInterfaces;

    explicit DoorsOpenedResult(const DoorsOpenedResultNeeds& needs)
        : ALocationResult(ELocationResultParameterType::DoorsOpened, ELocationResultValue::Number), Keeps(needs) {}

    float GetValue() override;
};

// What ChestsOpenedResult keeps.
struct ChestsOpenedResultNeeds {
    StructureContext& _structures;
};

// The share of the raid's chests (plain and VIP) opened during the visit: the chests already open
// when the loading cover finished hiding count for neither side. The rank comes from that share.
class ChestsOpenedResult final : public ALocationResult,
                                 public Ui::IOnSplashStateChangedListener,
                                 private Platform::Di::Keeps<ChestsOpenedResultNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationResult, Ui::IOnSplashStateChangedListener>;

    explicit ChestsOpenedResult(const ChestsOpenedResultNeeds& needs)
        : ALocationResult(ELocationResultParameterType::ChestsOpened, ELocationResultValue::Number), Keeps(needs) {}

    float GetValue() override;
    void OnSplashStateChanged(Ui::ESplashState state) override;

private:
    struct Chests {
        std::int32_t Total = 0;
        std::int32_t Unlocked = 0;
    };
    Chests CountChests();

    std::int32_t _openedOnArrival = 0;
};

// What IncidentQuestProgressResult keeps.
struct IncidentQuestProgressResultNeeds {
    ::Shared::SharedContextProvider& _shared;
    const ILocationIncidents& _incidents;
    Ecs::Quests::QuestContextProvider& _quests;
    const Zelk::Localization::ILocalization& _localization;
};

// The incident quest's progress "done/demand", or whether the incident is over.
class IncidentQuestProgressResult final : public ALocationResult,
                                          private Platform::Di::Keeps<IncidentQuestProgressResultNeeds> {
public:
    using Injection = LocationResultInterfaces;

    explicit IncidentQuestProgressResult(const IncidentQuestProgressResultNeeds& needs)
        : ALocationResult(ELocationResultParameterType::IncidentQuestProgress, ELocationResultValue::String),
          Keeps(needs) {}

    float GetValue() override { return 1; }
    std::string GetKey() override;
};

} // namespace Saves
