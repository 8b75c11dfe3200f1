#pragma once

#include "character/CharacterDatabase.h"
#include "character/entities/CharacterZeroingSystem.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffSystems.h"
#include "character/entities/levels/IncreaseLevelSystem.h"
#include "character/entities/modifications/ModificationCompanions.h"
#include "character/entities/modifications/ModificationSystems.h"
#include "character/needs/NeedsSystems.h"
#include "combat/attack/AttackHelper.h"
#include "core/time/Clock.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/ecs/Systems.h"
#include "services/analytics/statistics/IStatistics.h"
#include "support/core/SeededRandom.h"
#include "support/services/analytics/NullStatistics.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The character rules of one gameplay frame, run in the scene's binding order, over contexts of
// their own: for tests that follow quantities, buffs and levels across frames.
namespace Support::Character {

// The rules in the gameplay installer's binding order; the composition tests hold the manifest to it.
// The first NormalRules of them run in the Normal group, the rest in the None group.
inline constexpr std::size_t NormalRules = 13;
inline constexpr std::array<std::string_view, 18> RuleOrder{
    "CharacterZeroingSystem",
    "StaminaModificationAnalyticsSystem",
    "BuffModificationSystem",
    "BuffsApplySystem",
    "HealthModificationSystem",
    "SubordinateCancelDeadSystem",
    "ThirstModificationSystem",
    "HungerModificationSystem",
    "StaminaModificationSystem",
    "ImmunityModificationSystem",
    "PsycheModificationSystem",
    "ExperienceModificationSystem",
    "IncreaseLevelSystem",
    "UpdateMaxHealthByRequestSystem",
    "ThirstSystem",
    "MaxHealthClampSystem",
    "HungerSystem",
    "HealthLossPerActionSystem",
};

// Sums the two stamina counters; allocates nothing, so frames stay measurable.
class StaminaCounters final : public Support::Analytics::NullStatistics {
public:
    void IncrementValue(const std::string& parameter, double value) override {
        if (parameter == "Stamina.RestoreValue")
            restored += value;
        else if (parameter == "Stamina.Spent")
            spent += value;
        else
            ++others;
        ++calls;
    }

    double restored = 0;
    double spent = 0;
    int others = 0;
    int calls = 0;
};

// A game clock the test sets.
class FixedClock final : public Ecs::IClock {
public:
    float Time() const override { return 0; }
    std::int64_t Timestamp() const override { return now; }
    double RealtimeTimestamp() const override { return static_cast<double>(now); }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return static_cast<std::int64_t>(static_cast<double>(duration) + static_cast<double>(now));
    }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }

    std::int64_t now = 0;
};

class CharacterFrame {
public:
    // Builds the rules of RuleOrder in that order; the character table is optional (levels need it).
    explicit CharacterFrame(Ecs::Umpire::CharacterDatabase* characters = nullptr) : _characters(characters) {
        umpire.InitializeEntityIndices();
        game.InitializeEntityIndices();
        command.InitializeEntityIndices();
        attack.InitializeEntityIndices();
        using namespace Ecs::Umpire;
        for (std::string_view name : RuleOrder) {
            if (name == "CharacterZeroingSystem") Own(std::make_unique<CharacterZeroingSystem>(umpire));
            if (name == "StaminaModificationAnalyticsSystem")
                Own(std::make_unique<StaminaModificationAnalyticsSystem>(umpire, statistics));
            if (name == "BuffModificationSystem") Own(std::make_unique<BuffModificationSystem>(umpire));
            if (name == "BuffsApplySystem") Own(std::make_unique<BuffsApplySystem>(umpire));
            if (name == "HealthModificationSystem") Own(std::make_unique<HealthModificationSystem>(umpire));
            if (name == "SubordinateCancelDeadSystem") Own(std::make_unique<SubordinateCancelDeadSystem>(umpire, game));
            if (name == "ThirstModificationSystem") Own(std::make_unique<ThirstModificationSystem>(umpire));
            if (name == "HungerModificationSystem") Own(std::make_unique<HungerModificationSystem>(umpire));
            if (name == "StaminaModificationSystem") Own(std::make_unique<StaminaModificationSystem>(umpire));
            if (name == "ImmunityModificationSystem") Own(std::make_unique<ImmunityModificationSystem>(umpire));
            if (name == "PsycheModificationSystem") Own(std::make_unique<PsycheModificationSystem>(umpire));
            if (name == "ExperienceModificationSystem") Own(std::make_unique<ExperienceModificationSystem>(umpire));
            if (name == "IncreaseLevelSystem" && _characters)
                Own(std::make_unique<IncreaseLevelSystem>(umpire, game, *_characters));
            if (name == "UpdateMaxHealthByRequestSystem") Own(std::make_unique<UpdateMaxHealthByRequestSystem>(umpire));
            if (name == "ThirstSystem") Own(std::make_unique<ThirstSystem>(umpire, clock));
            if (name == "MaxHealthClampSystem") Own(std::make_unique<MaxHealthClampSystem>(umpire));
            if (name == "HungerSystem") Own(std::make_unique<HungerSystem>(umpire, clock));
            if (name == "HealthLossPerActionSystem")
                Own(std::make_unique<HealthLossPerActionSystem>(command, umpire, attacks));
        }
    }

    // One frame: every execute step in order, then the clean-ups.
    void Frame() {
        _systems.Execute();
        _systems.Cleanup();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // The two halves of a frame, for changes that land between them (a late system's).
    void ExecuteStep() { _systems.Execute(); }
    void CleanupStep() { _systems.Cleanup(); }

    // A creature with that sheet, its Umpire entity and, unless told otherwise, its Game entity.
    UmpireEntity& Create(const Ecs::Umpire::Character& sheet, std::int32_t id, bool withBody = true,
                         const std::string& characterName = "Creature") {
        UmpireEntity& entity = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        entity.AddId(InstanceId(id));
        if (withBody) {
            GameEntity& body = *game.CreateEntity();
            body.AddId(InstanceId(id));
            body.AddCharacter(characterName);
        }
        return entity;
    }

    UmpireContext umpire;
    GameContext game;
    CommandContext command;
    AttackContext attack;
    StaminaCounters statistics;
    FixedClock clock;
    // What strikes read beside the sheets; the character rules only deal true damage.
    ItemsContext items;
    FsmContext fsm;
    FsmStateContext states;
    Support::Core::SeededRandom random;
    Ecs::Combat::AttackHelper attacks{umpire, attack, items, game, fsm, states, random};

private:
    void Own(std::unique_ptr<Platform::Ecs::ISystem> system) {
        _systems.Add(*system);
        _owned.push_back(std::move(system));
    }

    Ecs::Umpire::CharacterDatabase* _characters;
    std::vector<std::unique_ptr<Platform::Ecs::ISystem>> _owned;
    Platform::Ecs::Systems _systems;
};

// A sheet with the maxima and rates the tests start from.
inline Ecs::Umpire::Character Sheet(float healthMaximum = 100) {
    Ecs::Umpire::Character sheet;
    sheet.HealthMaximum = healthMaximum;
    sheet.HungerMaximum = 100;
    sheet.ThirstMaximum = 100;
    sheet.StaminaMaximum = 100;
    sheet.Psyche = 100;
    sheet.Immunity = 100;
    sheet.ExperienceMaximum = 100;
    sheet.HungerRate = 1000000;
    sheet.ThirstRate = 1000000;
    sheet.Level = 1;
    return sheet;
}

} // namespace Support::Character
