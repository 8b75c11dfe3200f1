#pragma once

#include "combat/auras/IAuraImplementationDatabase.h"
#include "ecs/Aura/AuraContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Time.h"

#include <vector>

namespace Ecs::Auras {

// Each frame asks every running aura's kind whether it goes on. Those that are over are first
// gathered, and only then marked Removed, ended by their kind and flagged Destroyed, so the walk
// never changes the set it walks.
class AuraUpdateSystem final : public Ecs::AExecuteSystem {
public:
    explicit AuraUpdateSystem(AuraContext& context);

    void Execute() override;

private:
    AuraContext& _context;
};

// Starts each new aura: gives it its kind's implementation, marks it Running and lets the kind
// put its buff on. An aura of a kind nobody implements is a content error: it is logged and ends
// at once, without a buff.
class AuraAddedSystem final : public Ecs::AReactiveSystem<AuraEntity> {
public:
    AuraAddedSystem(AuraContext& context, IAuraImplementationDatabase& database);

protected:
    bool Filter(AuraEntity* entity) override;
    void React(std::vector<AuraEntity*>& entities) override;

private:
    IAuraImplementationDatabase& _database;
};

// Ages every aura that is not Destroyed by the scaled frame time, so auras stand still while the
// game is paused.
class AuraIncrementLifetimeSystem final : public Ecs::AExecuteSystem {
public:
    AuraIncrementLifetimeSystem(AuraContext& context, Platform::Engine::ITime& time);

    void Execute() override;

private:
    Platform::Ecs::Group<AuraEntity>& _group;
    Platform::Engine::ITime& _time;
};

// At the end of the frame destroys the ended auras, after letting go of their implementation and
// icon picture.
class AuraDestroyedSystem final : public Platform::Ecs::ICleanupSystem {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::ICleanupSystem>;

    explicit AuraDestroyedSystem(AuraContext& context);

    void Cleanup() override;

private:
    Platform::Ecs::Group<AuraEntity>& _group;
};

} // namespace Ecs::Auras
