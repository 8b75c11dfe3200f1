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

// An active creature is shown, unless it is hidden for good or stands on an inactive floor without
// being one of the player's nearest enemies; then, as an inactive one, it shows only when always
// visible. The player's own flag is left alone.
class NpcVisibleProcessor final : public INpcVisibleProcessor {
public:
    using Injection = Platform::Di::Interfaces<INpcVisibleProcessor>;

    explicit NpcVisibleProcessor(GameContext& game);

    void Process() override;

private:
    GameContext& _game;
    Platform::Ecs::Group<GameEntity>& _floors;
    std::vector<GameEntity*> _buffer;
};

// A creature came into the camera's view: visibility is derived again, once for the whole batch.
class NpcInCameraSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    NpcInCameraSystem(GameContext& game, INpcVisibleProcessor& processor);

protected:
    bool Filter(GameEntity* entity) override { return !entity->isPlayer(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    INpcVisibleProcessor& _processor;
};

// The player's nearest enemies changed: visibility is derived again, once.
class NpcNearestSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    NpcNearestSystem(GameContext& game, INpcVisibleProcessor& processor);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasNearestEnemies() && entity->isPlayer(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    INpcVisibleProcessor& _processor;
};

} // namespace Ecs::Npc
