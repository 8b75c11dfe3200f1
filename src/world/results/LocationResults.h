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

// The share of the location's loot the player has taken since the map record first counted it.
class LootFoundResult final : public ALocationResult, public ::Saves::ILocationLootCounter {
public:
    using Injection = Platform::Di::Interfaces<ILocationResult, ::Saves::ILocationLootCounter>;

    LootFoundResult(StorekeeperContext& storekeeper, LocationSaveDataProvider& location)
        : ALocationResult(ELocationResultParameterType::LootFound, ELocationResultValue::Percent),
          _storekeeper(storekeeper), _location(location) {}

    float GetValue() override { return CollectedPercentage(); }

    // The items left in the location's shelves, loot and resource containers.
    std::int32_t CountLocationLoot() override;
    // 1 − left / the record's total, within 0..1. Without a map record, or with one that has not
    // counted the loot yet, 0 and the share is left as it was.
    float CollectedPercentage() override;

private:
    StorekeeperContext& _storekeeper;
    LocationSaveDataProvider& _location;
};

// The share of barricades, doors, stashes and resources that have been worked.
class LocationExplorerResult final : public ALocationResult {
public:
    using Injection = LocationResultInterfaces;

    explicit LocationExplorerResult(StructureContext& structures)
        : ALocationResult(ELocationResultParameterType::LocationExplored, ELocationResultValue::Percent),
          _structures(structures) {}

    float GetValue() override;

private:
    StructureContext& _structures;
};

// 100 while the story quest "Quest.4" waits to be handed in: the screen then shows only this rank.
class ForceValueResult final : public ALocationResult {
public:
    using Injection = LocationResultInterfaces;

    explicit ForceValueResult(Ecs::Quests::QuestContextProvider& quests)
        : ALocationResult(ELocationResultParameterType::ForceValue, ELocationResultValue::Percent), _quests(quests) {}

    float GetValue() override;

private:
    Ecs::Quests::QuestContextProvider& _quests;
};

// The barricades no longer locked; the share is over all barricades (not a number without any).
class DoorsOpenedResult final : public ALocationResult {
public:
    using Injection = LocationResultInterfaces;

    explicit DoorsOpenedResult(StructureContext& structures)
        : ALocationResult(ELocationResultParameterType::DoorsOpened, ELocationResultValue::Number),
          _structures(structures) {}

    float GetValue() override;

private:
    StructureContext& _structures;
};

// The share of the raid's chests (plain and VIP) opened during the visit: the chests already open
// when the loading cover finished hiding count for neither side. The rank comes from that share.
class ChestsOpenedResult final : public ALocationResult, public Ui::IOnSplashStateChangedListener {
public:
    using Injection = Platform::Di::Interfaces<ILocationResult, Ui::IOnSplashStateChangedListener>;

    explicit ChestsOpenedResult(StructureContext& structures)
        : ALocationResult(ELocationResultParameterType::ChestsOpened, ELocationResultValue::Number),
          _structures(structures) {}

    float GetValue() override;
    void OnSplashStateChanged(Ui::ESplashState state) override;

private:
    struct Chests {
        std::int32_t Total = 0;
        std::int32_t Unlocked = 0;
    };
    Chests CountChests();

    StructureContext& _structures;
    std::int32_t _openedOnArrival = 0;
};

// The incident quest's progress "done/demand", or whether the incident is over.
class IncidentQuestProgressResult final : public ALocationResult {
public:
    using Injection = LocationResultInterfaces;

    IncidentQuestProgressResult(::Shared::SharedContextProvider& shared, const ILocationIncidents& incidents,
                                Ecs::Quests::QuestContextProvider& quests,
                                const Zelk::Localization::ILocalization& localization)
        : ALocationResult(ELocationResultParameterType::IncidentQuestProgress, ELocationResultValue::String),
          _shared(shared), _incidents(incidents), _quests(quests), _localization(localization) {}

    float GetValue() override { return 1; }
    std::string GetKey() override;

private:
    ::Shared::SharedContextProvider& _shared;
    const ILocationIncidents& _incidents;
    Ecs::Quests::QuestContextProvider& _quests;
    const Zelk::Localization::ILocalization& _localization;
};

} // namespace Saves
