#pragma once

// Hand-wired: the evasion roll has a random source apart from the attack helper's; the game binds one.

// A headless fight for the attack reaction chain: the contexts, a clock the test steps, a roll
// the test sets, analytics and statistics that remember, and the chain in the scene's run order
// with the health rule between the damage and the weapon wear.
//
// The chain is wired once in the reaction tests' fixture library; this header names only what
// tests reach, so a test includes the fight and the systems it checks, not the whole chain.

#include "character/Character.h"
#include "combat/ProjectileTables.h"
#include "combat/keys/EWeaponType.h"
#include "combat/keys/Umpire/ETeam.h"
#include "core/time/Clock.h"
#include "ecs/Attack/AttackFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Fsm/FsmFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/core/Random.h"
#include "services/analytics/IAnalytics.h"
#include "support/services/analytics/NullStatistics.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Contexts;

namespace Ecs::Attack {
class AttackCleanupSystem;
}
namespace Ecs::Combat {
class ApplyDamageTakenMultiplierOnAttackSystem;
class AttackHelper;
class BlockBuffSystem;
class CriticalDamageBuffSystem;
class DamageSystem;
class EvasionSystem;
class FearBuffSystem;
class HasBeenDamagedSystem;
class IncreaseWarinessOnAttackSystem;
class RegularDamage;
class RemoveStealthFromPlayerOnAttackSystem;
class SetFsmAttackedOnAttackSystem;
class SetSubordinatesSeniorAttackedOnAttackSystem;
class TrueDamage;
} // namespace Ecs::Combat
namespace Ecs::Umpire {
struct DamageApplied;
class HealthModificationSystem;
} // namespace Ecs::Umpire
namespace Storekeeper {
class Timers;
}
namespace Storekeeper::Clothes {
struct ClothParameter;
}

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

using CombatTests::ReadProjectiles;

struct ReactionWorld {
    ReactionWorld();
    ~ReactionWorld();
    ReactionWorld(const ReactionWorld&) = delete;
    ReactionWorld& operator=(const ReactionWorld&) = delete;

    // One frame of the chain, the clean-up phase last.
    void Frame();

    // A creature's sheet and body under one id.
    UmpireEntity& Creature(int id, const Character& sheet = PlainSheet(), ETeam team = ETeam::Mutants);
    UmpireEntity& Player(int id, const Character& sheet = PlainSheet());
    UmpireEntity& Sheet(int id);
    GameEntity& Body(int id);
    Ecs::Umpire::BuffedCharacter& Buffed(int id);
    Character& Effective(int id);

    // A regular hit of that power, never critical by chance.
    AttackEntity& Hit(int from, int to, float power);

    // A worn piece in the owner's cloth container (made on first use), with that durability and
    // these cloth parameters.
    ItemsEntity& Worn(int owner, std::vector<::Storekeeper::Clothes::ClothParameter> parameters,
                      float durability = 100.0f);
    // An empty cell after the worn pieces.
    void EmptyClothCell(int owner);
    // A weapon of that type in the creature's hand, wearing by these amounts.
    ItemsEntity& Wield(int owner, EWeaponType type, float selfDamage = 0.0f, float executionSelfDamage = 0.0f);

    float Health(int id);
    const std::vector<Ecs::Umpire::DamageApplied>& Records(int id);
    int Attacks();
    std::vector<std::string> Speech(int id);

private:
    struct Impl;
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    ::Contexts& contexts;
    AttackContext& attack;
    UmpireContext& umpire;
    GameContext& game;
    FsmContext& fsm;
    ItemsContext& items;
    CommandContext& command;

    SteppedClock& clock;
    SetRoll& roll;
    RecordingAnalytics& analytics;
    SessionStatistics& statistics;
    ::Storekeeper::Timers& timers;
    AttackHelper& helper;
    RegularDamage& regular;
    TrueDamage& trueDamage;

    RemoveStealthFromPlayerOnAttackSystem& stealth;
    IncreaseWarinessOnAttackSystem& wariness;
    SetFsmAttackedOnAttackSystem& fsmAttacked;
    SetSubordinatesSeniorAttackedOnAttackSystem& seniorAttacked;
    ApplyDamageTakenMultiplierOnAttackSystem& damageTaken;
    CriticalDamageBuffSystem& critical;
    EvasionSystem& evasion;
    BlockBuffSystem& block;
    DamageSystem& damage;
    HasBeenDamagedSystem& damaged;
    Ecs::Umpire::HealthModificationSystem& health;
    FearBuffSystem& fear;
    Ecs::Attack::AttackCleanupSystem& cleanup;
};

} // namespace ReactionTests
