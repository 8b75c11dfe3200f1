#pragma once

// The pet dog's steps of the NPC chain: its own containers and saved inventory, its companion data
// and health, its name and, until it has been healed once, its injured set-up.

#include "ai/npc/builders/INpcBuilder.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "creatures/CreatureSettings.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Npc/NpcFwd.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "items/entities/player/LoadInventoryHelper.h"
#include "platform/di/Injection.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/ILocalization.h"

#include <cstdint>

namespace Ecs::Npc {

// Reports what happens to the pet: its arrival in a location, its evacuation with the player, its
// leaving the location and its being back at the base, its return home and its injury. For now it
// only counts the calls and keeps the last pet, until the inventory windows' analytics take it over.
class PetAnalytics {
public:
    void OnEnter(GameEntity& agent, NpcEntity& record);
    // Without a record when the pet has none.
    void OnEvacuated(const NpcEntity* record);
    void OnExit(const NpcEntity& record);
    void OnBack(const NpcEntity& record);
    void OnReturned(const NpcEntity& record);
    void OnInjured(const NpcEntity& record);

    std::int32_t EnterCount() const { return _enterCount; }
    std::int32_t EvacuatedCount() const { return _evacuatedCount; }
    std::int32_t ExitCount() const { return _exitCount; }
    std::int32_t BackCount() const { return _backCount; }
    std::int32_t ReturnedCount() const { return _returnedCount; }
    std::int32_t InjuredCount() const { return _injuredCount; }
    const GameEntity* LastAgent() const { return _lastAgent; }
    const NpcEntity* LastRecord() const { return _lastRecord; }

private:
    std::int32_t _enterCount = 0;
    std::int32_t _evacuatedCount = 0;
    std::int32_t _exitCount = 0;
    std::int32_t _backCount = 0;
    std::int32_t _returnedCount = 0;
    std::int32_t _injuredCount = 0;
    const GameEntity* _lastAgent = nullptr;
    const NpcEntity* _lastRecord = nullptr;
};

// What PetNpcBuilder keeps.
struct PetNpcBuilderNeeds {
    GameContext& _game;
    Zelk::Storekeeper::IEntityContainersFactory& _containers;
    ::Ecs::Umpire::Systems::LoadInventoryHelper& _inventory;
    NpcContextProvider& _records;
    const ::Ecs::Games::PetCompanionSettings& _settings;
    PetAnalytics& _analytics;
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
