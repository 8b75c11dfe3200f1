#pragma once

// The pet dog's steps of the NPC chain: its own containers and saved inventory, its companion data
// and health, the canvas target that follows it, its name and, until it has been healed once, its injured set-up.

#include "ai/npc/builders/INpcBuilder.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "creatures/CreatureSettings.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "items/entities/player/LoadInventoryHelper.h"
#include "platform/di/Injection.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/ILocalization.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Trade {
class IInventory;
class IProduct;
} // namespace Trade
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Storekeeper {
class ItemId;
}

namespace Ecs::Npc {

// What PetAnalytics keeps.
struct PetAnalyticsNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    Zelk::Analytics::IAnalytics& _analytics;
    const Zelk::Localization::ILocalization& _localization;
    ::Shared::SharedContextProvider& _shared;
    const Trade::IInventory& _inventory;
};

// Records what the player does with the dog, as local counters and analytics events: the pet
// window's openings, renames and duties bought, food bought through the duty's offer, equipment
// put on the dog, and, from the dog's own code, its arrival in a location, its evacuation with the
// player, its return home and its injury. Nothing here throws on its own account: a report that
// lacks what it needs is dropped with a warning.
class PetAnalytics : private Platform::Di::Keeps<PetAnalyticsNeeds> {
public:
    static constexpr const char* CurrencyRestoredId = "PetAnalytics.CurrencyRestored";
    static constexpr const char* CurrencyPreviousId = "PetAnalytics.CurrencyPrevious";
    static constexpr const char* CurrencySpendId = "PetAnalytics.CurrencySpend";
    static constexpr const char* TakeEntryId = "PetAnalytics.Take";
    static constexpr const char* BackEntryId = "PetAnalytics.Back";
    static constexpr const char* EvacuatedEntryId = "PetAnalytics.Evacuated";

    using Keeps::Keeps;

    // The pet window opened: whether there is food, and food refilled since the last opening.
    void OnOpenInventory();
    // A duty bought: the food spent and the take counters.
    void OnTake(const Trade::IProduct& product);
    // Food bought through the duty's offer, reported by its purchase method.
    void OnBuyFood(const Trade::IProduct& product);
    void OnShowPetDutyOffer();
    void OnOpenRename();
    // Only an accepted rename is reported.
    void OnRenameComplete(bool accepted, const std::string& name);
    void OnEquip(const Zelk::Storekeeper::ItemId& item);

    // The dog created in a location: a visit when it follows the player away from the base, its
    // first time back at the base when it stays there.
    void OnEnter(GameEntity& agent, NpcEntity& record);
    // The location is about to be unloaded; without a record when the pet has none.
    void OnEvacuated(const NpcEntity* record);
    // The dog sent back to the base.
    void OnExit(const NpcEntity& record);
    // The dog sent back to the base as the location unloads.
    void OnBack(const NpcEntity& record);
    // The dog became inactive from its injury.
    void OnInjury(const NpcEntity& record);

    // The number of duties bought so far, in decimal.
    std::string TakeCount() const;

private:
    // The player's current location; none, with a warning naming the report, without a player.
    std::optional<std::string> PlayerLocation(const char* report) const;
};

// What PetNpcBuilder keeps.
struct PetNpcBuilderNeeds {
    GameContext& _game;
    Zelk::Storekeeper::IEntityContainersFactory& _containers;
    ::Ecs::Umpire::Systems::LoadInventoryHelper& _inventory;
    NpcContextProvider& _records;
    const ::Ecs::Games::PetCompanionSettings& _settings;
    PetAnalytics& _analytics;
    WorldCanvasContext& _worldCanvas;
};

class PetNpcBuilder final : public INpcBuilder, private Platform::Di::Keeps<PetNpcBuilderNeeds> {
public:
    static constexpr std::int32_t ClothCells = 2;
    static constexpr std::int32_t SpineCells = 1;
    static constexpr std::int32_t BackpackCells = 25;
    static constexpr float PushRadius = 0.25f;

    using Injection = Platform::Di::Interfaces<INpcBuilder>;

    using Keeps::Keeps;

    std::int32_t Order() const override { return 2000; }
    // Throws when the dog has no record, and when it follows without a player to follow.
    void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
               UmpireEntity& character) override;
};

// What InjuredDogNpcBuilder keeps.
struct InjuredDogNpcBuilderNeeds {
    ::Shared::SharedContextProvider& _shared;
    const Zelk::Localization::ILocalization& _localization;
    Zelk::Statistics::IStatistics& _statistics;
};

class InjuredDogNpcBuilder final : public INpcBuilder, private Platform::Di::Keeps<InjuredDogNpcBuilderNeeds> {
public:
    static constexpr const char* DefaultNameKey = "Dog.DefaultName";
    static constexpr const char* HealingStatistic = "DogHealing";
    static constexpr const char* InjuredClip = "Death";
    static constexpr float InjuredSpeed = 0.8f;

    using Injection = Platform::Di::Interfaces<INpcBuilder>;

    using Keeps::Keeps;

    std::int32_t Order() const override { return 2100; }
    void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
               UmpireEntity& character) override;
};

} // namespace Ecs::Npc
