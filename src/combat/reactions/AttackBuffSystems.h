#pragma once

// How a creature's buffs bend a hit: the damage-taken multiplier, every n-th hit critical or
// blocked through per-creature counters, evasion by a roll, and fear that scares the attacker.

#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/core/Random.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Storekeeper {
class Timers;
}

namespace Ecs::Umpire {
struct Operation;
}

namespace Ecs::Combat {

// Speech of the chain: a text key shown for a while above the creature.
inline constexpr float BuffSpeechDuration = 2.0f;

// Says the key above the creature's body, when it has one.
void SpeakBuff(GameContext& game, ::InstanceId creature, const std::string& key);

// What AAttackCounterSystem keeps.
struct AAttackCounterSystemNeeds {
    GameContext& _game;
};

// Counts the hits of one kind on a creature's sheet and fires on every byCount-th.
class AAttackCounterSystem : public Ecs::AReactiveSystem<AttackEntity>,
                             protected Platform::Di::Keeps<AAttackCounterSystemNeeds> {
public:
    // byCount 0 counts nothing and never fires. Otherwise the counter under the key grows by 1 (a
    // new key starts at 1) and the step fires when it is a multiple of byCount; then, with speak,
    // the creature's body says "Buff." and the key.
    bool Process(UmpireEntity& entity, const std::string& key, std::int32_t byCount, bool speak);

protected:
    AAttackCounterSystem(const AAttackCounterSystemNeeds& needs, AttackContext& attack);

private:
    std::string _speech;
};

// What ApplyDamageTakenMultiplierOnAttackSystem keeps.
struct ApplyDamageTakenMultiplierOnAttackSystemNeeds {
    UmpireContext& _umpire;
};

// Reductions of the damage taken apply; a multiplier above 1 leaves the hit as it is.
class ApplyDamageTakenMultiplierOnAttackSystem final
    : public Ecs::AReactiveSystem<AttackEntity>,
      private Platform::Di::Keeps<ApplyDamageTakenMultiplierOnAttackSystemNeeds> {
public:
    ApplyDamageTakenMultiplierOnAttackSystem(const ApplyDamageTakenMultiplierOnAttackSystemNeeds& needs,
                                             AttackContext& attack);

protected:
    bool Filter(AttackEntity* entity) override { return entity->hasTarget(); }
    void React(std::vector<AttackEntity*>& entities) override;
};

// What CriticalDamageBuffSystem keeps.
struct CriticalDamageBuffSystemNeeds {
    UmpireContext& _umpire;
};

// Every n-th hit a creature deals that is neither missed nor already critical turns critical, n
// being the attacker's CriticalDamage.
class CriticalDamageBuffSystem final : public AAttackCounterSystem,
                                       private Platform::Di::Keeps<CriticalDamageBuffSystemNeeds> {
public:
    static inline const std::string Key = "CriticalDamage";

    CriticalDamageBuffSystem(const CriticalDamageBuffSystemNeeds& needs, AttackContext& attack, GameContext& game);

protected:
    bool Filter(AttackEntity* entity) override {
        return entity->hasTarget() && !entity->isMissed() && !entity->isCritical();
    }
    void React(std::vector<AttackEntity*>& entities) override;
};

// What EvasionSystem keeps.
struct EvasionSystemNeeds {
    UmpireContext& _umpire;
    GameContext& _game;
    Platform::IRandom& _random;
};

// Every hit is rolled against the target's evasion, applied to a base of 1; a hit already missed
// is rolled too.
class EvasionSystem final : public Ecs::AReactiveSystem<AttackEntity>, private Platform::Di::Keeps<EvasionSystemNeeds> {
public:
    static inline const std::string Speech = "Buff.Evasion";

    EvasionSystem(const EvasionSystemNeeds& needs, AttackContext& attack);

    // The modifier applied to 1: Final × ((1 + Amount + Flat) × Multiply + Add − Sub).
    static float Chance(const Umpire::Operation& evasion);

protected:
    bool Filter(AttackEntity* entity) override { return entity->hasTarget(); }
    void React(std::vector<AttackEntity*>& entities) override;
};

// What BlockBuffSystem keeps.
struct BlockBuffSystemNeeds {
    UmpireContext& _umpire;
};

// Every n-th hit a creature takes is blocked, whatever its kind, n being its Block.
class BlockBuffSystem final : public AAttackCounterSystem, private Platform::Di::Keeps<BlockBuffSystemNeeds> {
public:
    static inline const std::string Key = "Block";

    BlockBuffSystem(const BlockBuffSystemNeeds& needs, AttackContext& attack, GameContext& game);

protected:
    bool Filter(AttackEntity* entity) override { return entity->hasTarget(); }
    void React(std::vector<AttackEntity*>& entities) override;
};

// What FearBuffSystem keeps.
struct FearBuffSystemNeeds {
    UmpireContext& _umpire;
    GameContext& _game;
    ::Storekeeper::Timers& _timers;
};

// A fearsome target scares its attacker, then rests for its fear value in whole seconds of UTC
// time before it scares again.
class FearBuffSystem final : public Ecs::AReactiveSystem<AttackEntity>,
                             private Platform::Di::Keeps<FearBuffSystemNeeds> {
public:
    static inline const std::string Cooldown = "FearCooldown";
    static inline const std::string Speech = "Buff.Fear";

    FearBuffSystem(const FearBuffSystemNeeds& needs, AttackContext& attack);

protected:
    bool Filter(AttackEntity* entity) override { return entity->hasApplicator() && entity->hasTarget(); }
    void React(std::vector<AttackEntity*>& entities) override;
};

} // namespace Ecs::Combat
