/*
 * Hangs the interface elements of Game entities' views under one scene element. Initialize creates
 * that element under the interface root, and React then hands it as the parent to view components
 * that can build elements. Initialize has to come first, since React takes the scene element from
 * the context.
 */
#include "ui/elements/SceneUiElementViewSystem.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Ecs::Duderos {

SceneUiElementViewSystem::SceneUiElementViewSystem(const SceneUiElementViewSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Behaviour())), Keeps(needs) {}

void SceneUiElementViewSystem::Initialize() { BuildHierarchy(_dudero, _dudero.uiRootEntity()); }

DuderoEntity* SceneUiElementViewSystem::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The root must exist before Initialize runs; without one this throws before any element is
    // created.
    if (parent == nullptr)
        throw Platform::Exception("[SceneUiElementViewSystem] There is no interface root to build under");
    DuderoEntity* scene =
        DuderoContextExtensions::Create(context, *parent, "Scene", EUiType::Scene, Dudero::UiElementRef(*this, _alive));
    scene->isUiScene(true);
    return scene;
}

bool SceneUiElementViewSystem::Filter(GameEntity* entity) { return entity->hasBehaviour(); }

void SceneUiElementViewSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        // A view may have gone before this turn; an earlier element may have ended the entity.
        if (!entity->isEnabled() || !entity->hasBehaviour()) continue;
        // Null both for a component that is gone and for one that is no IUiElement; such views
        // build nothing here.
        auto* element = dynamic_cast<Dudero::IUiElement*>(entity->behaviour().Component.Get());
        if (element == nullptr) continue;
        DuderoEntity* built = element->BuildHierarchy(_dudero, _dudero.uiSceneEntity());
        // Without a built element, an owner or a named action, the name given by the component
        // stays.
        if (built == nullptr || !entity->hasOwner()) continue;
        if (ActionsEntity* action = GetEntityWithId(_actions, entity->owner().Id)) {
            if (action->hasName()) built->ReplaceName(action->name().Value);
        }
    }
}

} // namespace Ecs::Duderos
