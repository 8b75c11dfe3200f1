#pragma once

// The life of a noise source: it expires by real time (paused time counts), and before the entity
// goes every creature forgets it: its inspected list, its hearing list and its hearing wariness.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Npc {

// What CheckNoiseSourceLifetimeSystem keeps.
struct CheckNoiseSourceLifetimeSystemNeeds {
    GameContext& _game;
    Platform::Engine::ITime& _time;
};

// Flags Destroyed on every noise source whose Duration has passed since it was made. One made
// without a lifetime has no Duration and lives until something else destroys it.
class CheckNoiseSourceLifetimeSystem final : public Ecs::AExecuteSystem,
                                             private Platform::Di::Keeps<CheckNoiseSourceLifetimeSystemNeeds> {
public:
    explicit CheckNoiseSourceLifetimeSystem(const CheckNoiseSourceLifetimeSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _sources;
    std::vector<GameEntity*> _buffer;
};

// What NoiseSourceDestroyedCleanUpSystem keeps.
struct NoiseSourceDestroyedCleanUpSystemNeeds {
    GameContext& _game;
};

// A destroyed noise source leaves every inspected list, and the first entry of it in each hearing
// list goes together with its hearing wariness; the lists are announced as replaced.
class NoiseSourceDestroyedCleanUpSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                                private Platform::Di::Keeps<NoiseSourceDestroyedCleanUpSystemNeeds> {
public:
    explicit NoiseSourceDestroyedCleanUpSystem(const NoiseSourceDestroyedCleanUpSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override {
        return entity->hasNoiseSource() && entity->isDestroyed() && entity->hasId();
    }
    void React(std::vector<GameEntity*>& entities) override;

private:
    void RemoveFromInspectedNouseSources(const ::InstanceId& id);
    void RemoveFromAgentsHearing(const ::InstanceId& id);

    Platform::Ecs::Group<GameEntity>& _inspecting;
    Platform::Ecs::Group<GameEntity>& _hearing;
    std::vector<GameEntity*> _buffer;
};

} // namespace Ecs::Npc
