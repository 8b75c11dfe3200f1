#pragma once

// A headless fight for the attack reaction chain: the contexts, a clock the test steps, a roll
// the test sets, analytics and statistics that remember, and the chain in the scene's run order
// with the health rule between the damage and the weapon wear.

#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/modifications/ModificationSystems.h"
#include "combat/attack/AttackHelper.h"
#include "combat/attack/DamageCalculators.h"
#include "combat/reactions/AttackAlarmSystems.h"
#include "combat/reactions/AttackAnalyticsSystem.h"
#include "combat/reactions/AttackBuffSystems.h"
#include "combat/reactions/AttackWearSystems.h"
#include "combat/reactions/DamageSystems.h"
#include "core/time/Clock.h"
#include "ecs/Attack/AttackCleanupSystem.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/timers/Timers.h"
#include "items/storekeeper/CellModel.h"
#include "platform/core/Random.h"
#include "platform/engine/SeededRandom.h"
#include "services/analytics/IAnalytics.h"
#include "support/services/analytics/NullStatistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ReactionTests {

using namespace Ecs::Combat;
using Ecs::Shared::EWeaponType;
using Ecs::Umpire::Character;
using Ecs::Umpire::ETeam;

// Real time since start-up and UTC seconds, both moved by the test.
class SteppedClock final : public Ecs::IClock {
public:
    float Time() const override { return time; }
    std::int64_t Timestamp() const override { return now; }
    double RealtimeTimestamp() const override { return static_cast<double>(now); }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return now + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t timestamp) const override {
        return static_cast<std::int32_t>(std::max<std::int64_t>(timestamp - now, 0));
    }

    float time = 10.0f;
    std::int64_t now = 1'700'000'000;
};

// Every roll gives the value the test set; the rolls are counted.
class SetRoll final : public Platform::IRandom {
public:
    int Range(int min, int) override { return min; }
    float Range(float min, float) override { return min; }
    float Value() override {
        ++rolls;
        return value;
    }

    float value = 0.5f;
    int rolls = 0;
};

// Each flushed event as one line: "Name/Sub p=1 q=2".
class RecordingAnalytics final : public Zelk::Analytics::IAnalytics {
public:
    using IAnalytics = Zelk::Analytics::IAnalytics;

    IAnalytics& Create(const std::string& eventName) override {
        _open = eventName;
        return *this;
    }
    IAnalytics& Create(const std::string& eventName, const Zelk::Analytics::AnalyticsParameters&) override {
        return Create(eventName);
    }
    IAnalytics& SubEvent(const std::string& eventName) override {
        _open += "/" + eventName;
        return *this;
    }
    IAnalytics& StoreValue(const std::string& key, const std::string& value) override {
        values[key] = value;
        return *this;
    }
    IAnalytics& StoreValue(const std::string&, std::int32_t) override { return *this; }
    IAnalytics& StoreValue(const std::string&, float, std::int32_t) override { return *this; }
    bool HasValue(const std::string& key) const override { return values.count(key) != 0; }
    IAnalytics& StoreAndRetrieveValue(const std::string&, const std::string&, const std::string&) override {
        return *this;
    }
    IAnalytics& RetrieveValue(const std::string&, const std::string&, bool) override { return *this; }
    IAnalytics& TryRetrieveValue(const std::string&, const std::string&, const std::string&, bool) override {
        return *this;
    }
    IAnalytics& RetrieveValue(const std::string&, Zelk::Analytics::OutValue, bool) override { return *this; }
    std::string GetValue(const std::string& key) const override { return values.at(key); }
    IAnalytics& SetParameter(const std::string& name, const std::string& value) override {
        _open += " " + name + "=" + value;
        return *this;
    }
    IAnalytics& SetParameter(const std::string& name, std::int32_t value) override {
        _open += " " + name + "=" + std::to_string(value);
        return *this;
    }
    IAnalytics& SetParameter(const std::string&, float, std::int32_t) override { return *this; }
    IAnalytics& AddTimestamp() override { return *this; }
    IAnalytics& Flush(std::source_location) override {
        events.push_back(_open);
        _open.clear();
        return *this;
    }
    IAnalytics& Revenue(const std::string&, double, const std::string&, const std::string&) override { return *this; }

    std::map<std::string, std::string> values{{"SceneName", "Farm"}};
    std::vector<std::string> events;

private:
    std::string _open;
};

// Counts per key for this session, over saved totals the test may set.
class SessionStatistics final : public Support::Analytics::NullStatistics {
public:
    using Entry = Zelk::Statistics::StatisticsEntry;

    void IncrementValue(const std::string& key, double value) override {
        Entry& entry = session[key];
        entry.Total += value;
        ++entry.Count;
        entry.Last = value;
    }
    Entry GetSessionEntry(const std::string& key) const override { return Find(session, key); }
    Entry GetGlobalEntry(const std::string& key) const override { return Find(saved, key); }
    Entry GetEntry(const std::string& key) const override {
        Entry both = Find(saved, key);
        const Entry now = Find(session, key);
        both.Total += now.Total;
        both.Count += now.Count;
        return both;
    }

    std::map<std::string, Entry> session;
    std::map<std::string, Entry> saved;

private:
    static Entry Find(const std::map<std::string, Entry>& entries, const std::string& key) {
        const auto found = entries.find(key);
        return found != entries.end() ? found->second : Entry{};
    }
};

// 100 health, no defense, every other number as a new sheet has it.
inline Character PlainSheet() {
    Character sheet;
    sheet.HealthMaximum = 100;
    return sheet;
}

struct ReactionWorld {
    ::Contexts contexts;
    AttackContext& attack = contexts.attack();
    UmpireContext& umpire = contexts.umpire();
    GameContext& game = contexts.game();
    FsmContext& fsm = contexts.fsm();
    FsmStateContext& states = contexts.fsmState();
    ItemsContext& items = contexts.items();
    StorekeeperContext& storekeeper = contexts.storekeeper();
    CommandContext& command = contexts.command();

    SteppedClock clock;
    SetRoll roll;
    Platform::Engine::SeededRandom seeded{7};
    RecordingAnalytics analytics;
    SessionStatistics statistics;
    Shared::SharedContextProvider shared{contexts.shared()};
    ::Storekeeper::Timers timers{clock, umpire, shared};
    AttackHelper helper{umpire, attack, items, game, fsm, states, seeded};
    RegularDamage regular{umpire};
    TrueDamage trueDamage;
    DamageCalculatorsProvider calculators{{&regular, &trueDamage}};

    RemoveStealthFromPlayerOnAttackSystem stealth{attack, game};
    IncreaseWarinessOnAttackSystem wariness{attack, game};
    SetFsmAttackedOnAttackSystem fsmAttacked{attack, game, fsm};
    SetSubordinatesSeniorAttackedOnAttackSystem seniorAttacked{attack, game, fsm};
    ApplyDamageTakenMultiplierOnAttackSystem damageTaken{attack, umpire};
    CriticalDamageBuffSystem critical{attack, umpire, game};
    DamageClothSystem clothWear{attack, items, storekeeper};
    EvasionSystem evasion{attack, umpire, game, roll};
    BlockBuffSystem block{attack, umpire, game};
    AttackAnalyticsSystem attackAnalytics{attack, game, analytics, statistics};
    DamageSystem damage{attack, umpire};
    HasBeenDamagedSystem damaged{umpire, attack, clock, calculators, game};
    Ecs::Umpire::HealthModificationSystem health{umpire};
    DamageWeaponSystem weaponWear{attack, game, items};
    FearBuffSystem fear{attack, umpire, game, timers};
    InterruptActionSystem interrupt{umpire, command};
    Ecs::Attack::AttackCleanupSystem cleanup{attack};

    // One frame of the chain, the clean-up phase last.
    void Frame() {
        stealth.Execute();
        wariness.Execute();
        fsmAttacked.Execute();
        seniorAttacked.Execute();
        damageTaken.Execute();
        critical.Execute();
        clothWear.Execute();
        evasion.Execute();
        block.Execute();
        attackAnalytics.Execute();
        damage.Execute();
        damaged.Execute();
        health.Execute();
        weaponWear.Execute();
        fear.Execute();
        interrupt.Execute();
        cleanup.Cleanup();
    }

    // A creature's sheet and body under one id.
    UmpireEntity& Creature(int id, const Character& sheet = PlainSheet(), ETeam team = ETeam::Mutants) {
        UmpireEntity& entity = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        entity.AddId(InstanceId(id));
        GameEntity& body = *game.CreateEntity();
        body.AddId(InstanceId(id));
        body.AddTeam(team);
        return entity;
    }
    UmpireEntity& Player(int id, const Character& sheet = PlainSheet()) {
        UmpireEntity& entity = Creature(id, sheet, ETeam::Player);
        entity.isPlayer(true);
        Body(id).isPlayer(true);
        return entity;
    }
    UmpireEntity& Sheet(int id) { return *GetEntityWithId(umpire, InstanceId(id)); }
    GameEntity& Body(int id) { return *GetEntityWithId(game, InstanceId(id)); }
    Ecs::Umpire::BuffedCharacter& Buffed(int id) { return *Sheet(id).buffedCharacter().Reference; }
    Character& Effective(int id) { return *Sheet(id).character().Reference; }

    // A regular hit of that power, never critical by chance.
    AttackEntity& Hit(int from, int to, float power) {
        return helper.DealDamage(InstanceId(from), InstanceId(to), power, 0.0f, 1.0f, 0.0f);
    }

    // A worn piece in the owner's cloth container (made on first use), with that durability and
    // these cloth parameters.
    ItemsEntity& Worn(int owner, std::vector<::Storekeeper::Clothes::ClothParameter> parameters,
                      float durability = 100.0f) {
        using Ecs::Storekeeper::EContainerType;
        StorekeeperEntity* container = Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(
            storekeeper, InstanceId(owner), EContainerType::Cloth);
        if (container == nullptr) {
            container = storekeeper.CreateEntity();
            container->AddOwner(InstanceId(owner));
            container->AddContainerType(EContainerType::Cloth);
            container->AddCells(std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>());
        }
        auto& cells = *container->cells().Array;
        const auto index = static_cast<std::int32_t>(cells.size());
        auto cell = std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(_next),
                                                                   Zelk::Storekeeper::ContainerId(owner), index);
        ItemsEntity& item = *items.CreateEntity();
        const Zelk::Storekeeper::ItemInstanceId instance(Zelk::Storekeeper::ItemId("Coat"), _next++);
        item.AddItemInstanceId(instance.Id, instance.Target);
        auto row = std::make_shared<::Storekeeper::Clothes::ClothItem>();
        row->Parameters = std::move(parameters);
        item.AddCloth(row);
        item.AddDurability(durability, durability);
        cell->Set(instance, 1);
        cells.push_back(cell);
        return item;
    }
    // An empty cell after the worn pieces.
    void EmptyClothCell(int owner) {
        Worn(owner, {});
        auto& cells = *Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(
                           storekeeper, InstanceId(owner), Ecs::Storekeeper::EContainerType::Cloth)
                           ->cells()
                           .Array;
        cells.back()->Reset();
    }
    // A weapon of that type in the creature's hand, wearing by these amounts.
    ItemsEntity& Wield(int owner, EWeaponType type, float selfDamage = 0.0f, float executionSelfDamage = 0.0f) {
        ItemsEntity& item = *items.CreateEntity();
        const Zelk::Storekeeper::ItemInstanceId instance(Zelk::Storekeeper::ItemId("Knife"), _next++);
        item.AddItemInstanceId(instance.Id, instance.Target);
        auto row = std::make_shared<::Storekeeper::Weapons::WeaponItem>();
        row->TypeId = type;
        row->SelfDamage = selfDamage;
        row->ExecutionSelfDamage = executionSelfDamage;
        item.AddWeapon(row);
        item.AddDurability(100.0f, 100.0f);
        Body(owner).ReplaceWeaponActive(instance.Id, instance.Target, type);
        return item;
    }

    float Health(int id) { return Sheet(id).health().Value; }
    const std::vector<Ecs::Umpire::DamageApplied>& Records(int id) { return *Sheet(id).appliedDamage().List; }
    int Attacks() { return attack.count(); }
    std::vector<std::string> Speech(int id) {
        std::vector<std::string> said;
        if (Body(id).hasSpeak()) {
            for (const auto& message : Body(id).speak().Messages) said.push_back(message.Value);
        }
        return said;
    }

private:
    std::int32_t _next = 1;
};

} // namespace ReactionTests
