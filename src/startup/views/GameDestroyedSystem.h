#pragma once

// The Game context's clean-up, the last system of the frame.

#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "startup/pools/IInstancePool.h"

#include <vector>

namespace Ecs::Games {

// What GameDestroyedSystem keeps.
struct GameDestroyedSystemNeeds {
    GameContext& _game;
    IInstanceByIdPool& _pool;
};

// The end of a Game entity flagged Destroyed: its children (by Parent) are flagged in turn and go
// the next time this runs; its view's object goes back to the scene's pool (by the object's
// instance id) when the entity was shown from a template, or is destroyed when it was not; the
// collections its components hold are emptied, so that a pooled component object comes back
// without stale entries. Then the entity is destroyed.
class GameDestroyedSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                  private Platform::Di::Keeps<GameDestroyedSystemNeeds> {
public:
    explicit GameDestroyedSystem(const GameDestroyedSystemNeeds& needs);

    // Empties the collections of the entity's components. A component object that another entity
    // also holds is left as it is: that entity still reads it.
    static void ClearCollections(GameEntity& entity);

protected:
    bool Filter(GameEntity* entity) override { return entity->isEnabled() && entity->isDestroyed(); }
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Games
