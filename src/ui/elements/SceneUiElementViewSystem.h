#pragma once

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "ui/elements/keys/IUiElement.h"

#include <memory>
#include <vector>

namespace Ecs::Duderos {

// What SceneUiElementViewSystem keeps.
struct SceneUiElementViewSystemNeeds {
    DuderoContext& _dudero;
    ActionsContext& _actions;
};

// The scene element "Root.Scene" (UiScene, no Active) and, under it, the elements of the interface
// components of Game entities' views. A view owned by an action is named by the action's own name,
// so it is found by that plain name.
class SceneUiElementViewSystem final : public ::Ecs::AReactiveSystem<GameEntity, Platform::Ecs::IInitializeSystem>,
                                       public Dudero::IUiElement,
                                       private Platform::Di::Keeps<SceneUiElementViewSystemNeeds> {
public:
    SceneUiElementViewSystem(const SceneUiElementViewSystemNeeds& needs, GameContext& game);

    void Initialize() override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    // Lets the scene element tell that this system is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Ecs::Duderos
