#pragma once

// Which creatures' scene objects are shown: re-derived for every creature with a floor whenever the
// camera's view, the player's nearest enemies or a floor changes.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Npc {

class INpcVisibleProcessor {
public:
    virtual ~INpcVisibleProcessor() = default;
    virtual void Process() = 0;
};

// What NpcVisibleProcessor keeps.
struct NpcVisibleProcessorNeeds {
    GameContext& _game;
};

// An active creature is shown, unless it is hidden for good or stands on an inactive floor without
// being one of the player's nearest enemies; then, as an inactive one, it shows only when always
// visible. The player's own flag is left alone.
class NpcVisibleProcessor final : public INpcVisibleProcessor, private Platform::Di::Keeps<NpcVisibleProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<INpcVisibleProcessor>;

    explicit NpcVisibleProcessor(const NpcVisibleProcessorNeeds& needs);

    void Process() override;

private:
    Platform::Ecs::Group<GameEntity>& _floors;
    std::vector<GameEntity*> _buffer;
};

// What NpcInCameraSystem keeps.
struct NpcInCameraSystemNeeds {
    INpcVisibleProcessor& _processor;
};

// A creature came into the camera's view: visibility is derived again, once for the whole batch.
class NpcInCameraSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                private Platform::Di::Keeps<NpcInCameraSystemNeeds> {
public:
    NpcInCameraSystem(const NpcInCameraSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return !entity->isPlayer(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// What NpcNearestSystem keeps.
struct NpcNearestSystemNeeds {
    INpcVisibleProcessor& _processor;
};

// The player's nearest enemies changed: visibility is derived again, once.
class NpcNearestSystem final : public Ecs::AReactiveSystem<GameEntity>,
                               private Platform::Di::Keeps<NpcNearestSystemNeeds> {
public:
    NpcNearestSystem(const NpcNearestSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasNearestEnemies() && entity->isPlayer(); }
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Npc
