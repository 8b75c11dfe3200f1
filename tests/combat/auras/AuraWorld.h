#pragma once

// Hand-wired: it folds the buff queue after the aura systems; the game runs the character rules first.

// The Aura context with its four systems and the three kinds, over character sheets whose buff
// queue is folded by the character rules, so a test reads the speed a creature ends up with.

#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffSystems.h"
#include "combat/auras/AuraContextExtensions.h"
#include "combat/auras/AuraImplementationDatabase.h"
#include "combat/auras/AuraSystems.h"
#include "combat/auras/MovementSpeedAuraImplementations.h"
#include "ecs/Aura/AuraContext.h"
#include "ecs/Aura/AuraEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "support/core/ManualTime.h"

#include <memory>
#include <string>
#include <vector>

namespace AurasTests {

using Ecs::Auras::EAuraState;
using Ecs::Umpire::AuraId;

inline const AuraId Root("Aura.Root");
inline const AuraId Bleeding("Aura.Bleeding");
inline const AuraId Slowdown("Aura.Slowdown");

struct AuraWorld {
    AuraWorld() {
        auras.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
    }

    AuraContext auras;
    UmpireContext umpire;
    CoreTests::ManualTime time;

    Ecs::Auras::BleedingAuraImplementation bleeding{umpire};
    Ecs::Auras::RootAuraImplementation root{umpire};
    Ecs::Auras::SlowdownAuraImplementation slowdown{umpire};
    Ecs::Auras::AuraImplementationDatabase database{{&bleeding, &root, &slowdown}};

    Ecs::Auras::AuraUpdateSystem update{{auras}};
    Ecs::Auras::AuraAddedSystem added{{database}, auras};
    Ecs::Auras::AuraIncrementLifetimeSystem lifetime{{auras, time}};
    Ecs::Auras::AuraDestroyedSystem destroyed{{auras}};

    Ecs::Umpire::BuffModificationSystem buffQueue{{umpire}};
    Ecs::Umpire::BuffsApplySystem buffsApply{umpire};

    // A creature's character sheet under its id, with the given movement speed.
    UmpireEntity& Character(int id, float speed = 4.0f) {
        Ecs::Umpire::Character sheet;
        sheet.MovementSpeed = speed;
        UmpireEntity& entity = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        entity.AddId(InstanceId(id));
        return entity;
    }

    AuraEntity& Hit(const AuraId& kind, int applicator, int target, float duration, float parameter = 0.0f) {
        return Ecs::Auras::AuraContextExtensions::Create(auras, InstanceId(applicator), InstanceId(target), kind,
                                                         duration, parameter);
    }

    // One frame of the aura installer, then the character rules fold the buff queue (additions in
    // their pass, removals at clean-up) so the effective sheet shows this frame's changes.
    void Frame(float delta = 0.5f) {
        time.SetUnscaledDelta(delta);
        update.Execute();
        added.Execute();
        lifetime.Execute();
        buffQueue.Execute();
        buffQueue.Cleanup();
        buffsApply.Execute();
        destroyed.Cleanup();
    }

    float Speed(int id) { return GetEntityWithId(umpire, InstanceId(id))->character().Reference->MovementSpeed; }

    std::size_t Buffs(int id) { return GetEntityWithId(umpire, InstanceId(id))->buffs().List->size(); }

    int Count() { return static_cast<int>(auras.GetEntities().size()); }
};

} // namespace AurasTests
