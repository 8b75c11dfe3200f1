#pragma once

// Crowds kept apart: creatures on screen push each other out of their push radii, and pushing
// structures push the player.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Ecs::Npc {

// What NpcPushAwaySystem keeps.
struct NpcPushAwaySystemNeeds {
    GameContext& _game;
};

// Every ordered pair of shown, living creatures in the camera's view is pushed apart, each pair
// twice a frame (once each way), on the positions the earlier pushes left.
class NpcPushAwaySystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<NpcPushAwaySystemNeeds> {
public:
    explicit NpcPushAwaySystem(const NpcPushAwaySystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _pushing;
    std::vector<GameEntity*> _buffer;
};

// What NpcStructurePushAwayPlayerSystem keeps.
struct NpcStructurePushAwayPlayerSystemNeeds {
    GameContext& _game;
};

// Every shown structure in the camera's view that pushes moves the player out of its radius.
class NpcStructurePushAwayPlayerSystem final : public Ecs::AExecuteSystem,
                                               private Platform::Di::Keeps<NpcStructurePushAwayPlayerSystemNeeds> {
public:
    explicit NpcStructurePushAwayPlayerSystem(const NpcStructurePushAwayPlayerSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _structures;
    std::vector<GameEntity*> _buffer;
};

} // namespace Ecs::Npc
