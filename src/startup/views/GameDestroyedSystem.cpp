#include "startup/views/GameDestroyedSystem.h"

#include "ecs/Game/GameEntity.h"

namespace Ecs::Games {

GameDestroyedSystem::GameDestroyedSystem(GameContext& game, IInstanceByIdPool& pool)
    : ReactiveSystem(game.CreateCollector(GameMatcher::Destroyed())), _pool(pool) {}

void GameDestroyedSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        // An earlier entity's clean-up may have ended this one already.
        if (!entity->isEnabled()) continue;
        if (entity->hasBehaviour()) {
            if (Platform::Engine::ABehaviour* view = entity->behaviour().Component.Get()) {
                if (entity->hasPrefab()) {
                    _pool.Return(view->Owner().InstanceId());
                } else {
                    view->Owner().Destroy();
                }
            }
        }
        entity->Destroy();
    }
}

} // namespace Ecs::Games
