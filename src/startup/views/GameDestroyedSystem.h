#pragma once

// Least stand-in: the creature feature completes the end of a Game entity.

#include "ecs/Game/GameContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "startup/pools/IInstancePool.h"

#include <vector>

namespace Ecs::Games {

// The end of a Game entity flagged Destroyed: its view's object goes back to the scene's pool (by
// the object's instance id) when the entity was shown from a template, or is destroyed when it was
// not; either way the view lets the entity go. Then the entity is destroyed.
class GameDestroyedSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>,
                                GameContext&, IInstanceByIdPool&>;

    GameDestroyedSystem(GameContext& game, IInstanceByIdPool& pool);

protected:
    bool Filter(GameEntity* entity) override { return entity->isEnabled() && entity->isDestroyed(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    IInstanceByIdPool& _pool;
};

} // namespace Ecs::Games
