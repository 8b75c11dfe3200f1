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

// What AuraUpdateSystem keeps.
struct AuraUpdateSystemNeeds {
    AuraContext& _context;
};

// Each frame asks every running aura's kind whether it goes on. Those that are over are first
// gathered, and only then marked Removed, ended by their kind and flagged Destroyed, so the walk
// never changes the set it walks.
class AuraUpdateSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<AuraUpdateSystemNeeds> {
public:
    explicit AuraUpdateSystem(const AuraUpdateSystemNeeds& needs);

    void Execute() override;
};

// What AuraAddedSystem keeps.
struct AuraAddedSystemNeeds {
    IAuraImplementationDatabase& _database;
};

// Starts each new aura: gives it its kind's implementation, marks it Running and lets the kind
// put its buff on. An aura of a kind nobody implements is a content error: it is logged and ends
// at once, without a buff.
class AuraAddedSystem final : public Ecs::AReactiveSystem<AuraEntity>,
                              private Platform::Di::Keeps<AuraAddedSystemNeeds> {
public:
    AuraAddedSystem(const AuraAddedSystemNeeds& needs, AuraContext& context);

protected:
    bool Filter(AuraEntity* entity) override;
    void React(std::vector<AuraEntity*>& entities) override;
};

// What AuraIncrementLifetimeSystem keeps.
struct AuraIncrementLifetimeSystemNeeds {
    AuraContext& _context;
    Platform::Engine::ITime& _time;
};

// Ages every aura that is not Destroyed by the scaled frame time, so auras stand still while the
// game is paused.
class AuraIncrementLifetimeSystem final : public Ecs::AExecuteSystem,
                                          private Platform::Di::Keeps<AuraIncrementLifetimeSystemNeeds> {
public:
    explicit AuraIncrementLifetimeSystem(const AuraIncrementLifetimeSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<AuraEntity>& _group;
};

// What AuraDestroyedSystem keeps.
struct AuraDestroyedSystemNeeds {
    AuraContext& _context;
};

// At the end of the frame destroys the ended auras, after letting go of their implementation and
// icon picture.
class AuraDestroyedSystem final : public ::Ecs::ASystem<Platform::Ecs::ICleanupSystem>,
                                  private Platform::Di::Keeps<AuraDestroyedSystemNeeds> {
public:
    explicit AuraDestroyedSystem(const AuraDestroyedSystemNeeds& needs);

    void Cleanup() override;

private:
    Platform::Ecs::Group<AuraEntity>& _group;
};

} // namespace Ecs::Auras
