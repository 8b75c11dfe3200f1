#pragma once

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Structures {

// A creature's action icons follow its icon offset.
class RecalculateActionPositionOnOffsetChangedSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    RecalculateActionPositionOnOffsetChangedSystem(GameContext& game, ActionsContext& actions);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    ActionsContext& _actions;
};

} // namespace Ecs::Structures
