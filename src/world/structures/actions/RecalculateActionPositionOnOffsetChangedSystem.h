/*
 * Ties the game context to the actions context: changes of the icon offset are collected in the
 * first, and the actions to move are looked up in the second. The base class calls Filter and
 * React.
 */
#pragma once

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Structures {

// What RecalculateActionPositionOnOffsetChangedSystem keeps.
struct RecalculateActionPositionOnOffsetChangedSystemNeeds {
    // Held by reference, so the context must outlive the system.
    ActionsContext& _actions;
};

// A creature's action icons follow its icon offset.
class RecalculateActionPositionOnOffsetChangedSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<RecalculateActionPositionOnOffsetChangedSystemNeeds> {
public:
    RecalculateActionPositionOnOffsetChangedSystem(const RecalculateActionPositionOnOffsetChangedSystemNeeds& needs,
                                                   GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Structures
