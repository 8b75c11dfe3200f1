#pragma once

// Traps that hurt: the one handler every trap's trigger volume reports to, and the system that
// gives each new trap that handler.

#include "combat/attack/AttackHelper.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureListeners.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Shared {
class SoundContextProvider;
}
namespace Ecs::Combat {

// What TrapDamageHandler keeps.
struct TrapDamageHandlerNeeds {
    AttackHelper& _attacks;
    ::Shared::SoundContextProvider& _sound;
    UmpireContext& _umpire;
};

// A creature walks into a trap: it is hit with the trap's own sheet, the trap sounds, stops being
// active and its signal goes to 1. Leaving changes nothing; every entry hits again. A trap without
// a sheet (not damageable, or no NPC id) hits nobody and says so, but still springs.
class TrapDamageHandler final : public Structures::IOnStructureTriggerListener,
                                private Platform::Di::Keeps<TrapDamageHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<TrapDamageHandler>;
    using Keeps::Keeps;

    void OnTrigger(StructureEntity& trap, GameEntity& creature, Structures::ETriggerState state) override;
};

// What CreateTrapTriggerSystem keeps.
struct CreateTrapTriggerSystemNeeds {
    TrapDamageHandler& _handler;
};

// Every new trap reports its trigger volume to the shared handler.
class CreateTrapTriggerSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                      private Platform::Di::Keeps<CreateTrapTriggerSystemNeeds> {
public:
    CreateTrapTriggerSystem(const CreateTrapTriggerSystemNeeds& needs, StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Combat
