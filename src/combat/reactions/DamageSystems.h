#pragma once

// Hits turned into health loss: a living target is marked damaged, then each of its hits is
// valued by the first calculator that takes it, capped by the health left, recorded and
// consumed; a hit on the player breaks its interruptible action.

#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs {
class IClock;
}

namespace Ecs::Combat {

class IDamageCalculatorsProvider;

// What DamageSystem keeps.
struct DamageSystemNeeds {
    UmpireContext& _umpire;
};

// Marks a living target damaged. A hit on a creature already dead, or on no creature at all, is
// consumed here instead: it never outlives this frame, so a revival never applies it.
class DamageSystem final : public Ecs::AReactiveSystem<AttackEntity>, private Platform::Di::Keeps<DamageSystemNeeds> {
public:
    DamageSystem(const DamageSystemNeeds& needs, AttackContext& attack);

protected:
    bool Filter(AttackEntity* entity) override {
        return !entity->isDestroyed() && entity->hasPower() && entity->hasApplicator() && entity->hasTarget();
    }
    void React(std::vector<AttackEntity*>& entities) override;
};

// What HasBeenDamagedSystem keeps.
struct HasBeenDamagedSystemNeeds {
    UmpireContext& _umpire;
    AttackContext& _attack;
    Ecs::IClock& _clock;
    IDamageCalculatorsProvider& _calculators;
    GameContext& _game;
};

// Applies every hit on a damaged creature, in index order: missed and blocked ones deal nothing,
// the others their calculator's damage capped by the health left. Each dealt hit appends a record
// and may heal a melee or fist attacker by its lifesteal; every hit is consumed. Records older
// than half a second go, the newest always stays.
class HasBeenDamagedSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                   private Platform::Di::Keeps<HasBeenDamagedSystemNeeds> {
public:
    static constexpr float RecordsWindow = 0.5f;

    explicit HasBeenDamagedSystem(const HasBeenDamagedSystemNeeds& needs);

    // Drops records from the front while the oldest is more than the window older than now and
    // more than one is left. True whenever the list held two or more.
    static bool Trim(std::vector<Umpire::DamageApplied>& records, float now);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->isDamaged() && !entity->isDead(); }
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    void Apply(UmpireEntity& creature);
    void Lifesteal(const AttackEntity& attack, float damage);

    // A creature's hits, copied out of the index before they change.
    std::vector<AttackEntity*> _hits;
};

// What InterruptActionSystem keeps.
struct InterruptActionSystemNeeds {
    CommandContext& _command;
};

// A hit on the player fails its running interruptible commands.
class InterruptActionSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                    private Platform::Di::Keeps<InterruptActionSystemNeeds> {
public:
    InterruptActionSystem(const InterruptActionSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->isPlayer(); }
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    std::vector<CommandEntity*> _broken;
};

} // namespace Ecs::Combat
