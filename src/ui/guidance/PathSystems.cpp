/*
 * Creates the guidance line's game entity, ties the line to the player's view and decides when it
 * shows. The systems meet at the element flagged ScenePath and reach its behaviour through
 * PathBehaviourOf. PathVisibleSystem compares wanted and actual state on every run, while
 * PathEnablerSystem reacts only to changes of Active.
 */
#include "ui/guidance/PathSystems.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ui/guidance/PathBehaviour.h"

#include <string>

namespace Ui::Guidance {

IPathBehaviour* PathBehaviourOf(DuderoEntity& element) {
    if (!element.hasUiElement()) return nullptr;
    // The cast also yields nullptr for an element whose behaviour is not a path, so callers need
    // just one null check.
    return dynamic_cast<IPathBehaviour*>(element.uiElement().Reference.Get());
}

void CreatePathSystem::Initialize() {
    GameEntity& line = *_game.CreateEntity();
    line.AddId(Gaming::InstanceIdGenerator::GetNext());
    line.AddPosition(Platform::Vector3{});
    line.AddRotation(0.0f);
    line.AddPrefab(std::string(Prefab));
    line.AddIndex(0);
}

void CreatePathSystem::Execute() {
    // Attaching needs the element, the player and both views, which may appear later than
    // Initialize. Until all are there each run returns early and tries again; the flag is set only
    // after AttachTo.
    if (_initialized) return;
    DuderoEntity* element = _dudero.scenePathEntity();
    GameEntity* player = _game.playerEntity();
    if (element == nullptr || player == nullptr || !player->hasBehaviour()) return;
    Platform::Engine::ABehaviour* view = player->behaviour().Component.Get();
    IPathBehaviour* path = PathBehaviourOf(*element);
    if (view == nullptr || path == nullptr) return;
    path->AttachTo(view->Owner().GetRef());
    _initialized = true;
}

bool PathVisibleSystem::IsWanted() {
    // An enabled arrow target decides first, so the flag that disables destination addresses does
    // not hide the line for it.
    if (_dudero.hasSceneArrowTarget() && _dudero.sceneArrowTarget().IsEnabled) return true;
    SharedContext& shared = _shared.Context();
    const SharedEntity* player = shared.playerEntity();
    if (player == nullptr || !player->hasDestinationAddress() || shared.isDisableArrowDestinationAddress())
        return false;
    const auto& address = player->destinationAddress();
    // An address of type Location names no target inside it, so an empty Target still counts
    // there.
    return !address.Target.empty() || address.Type == Ecs::Shared::EAddressType::Location;
}

void PathVisibleSystem::Execute() {
    DuderoEntity* element = _dudero.scenePathEntity();
    if (element == nullptr) return;
    IPathBehaviour* path = PathBehaviourOf(*element);
    if (path == nullptr) return;
    if (IsWanted()) {
        // Enable and Disable are called only on a change of state. Active is required for
        // switching on, but not for switching off.
        if (!path->Enabled() && element->isActive()) path->Enable();
    } else if (path->Enabled()) {
        path->Disable();
    }
}

PathEnablerSystem::PathEnablerSystem(const PathEnablerSystemNeeds& needs)
    : AReactiveSystem(
          needs._dudero.CreateCollector(DuderoMatcher::Active(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// The collector gathers Active changes of all elements; this keeps the line's own.
bool PathEnablerSystem::Filter(DuderoEntity* entity) { return entity->isScenePath(); }

void PathEnablerSystem::React(std::vector<DuderoEntity*>& entities) {
    const bool targeted = _dudero.hasSceneArrowTarget() && _dudero.sceneArrowTarget().IsEnabled;
    const bool requested = _dudero.hasSceneArrowList() && !_dudero.sceneArrowList().List.empty();
    for (DuderoEntity* element : entities) {
        IPathBehaviour* path = PathBehaviourOf(*element);
        if (path == nullptr) continue;
        // A player's destination address is not considered here. If that alone calls for the line,
        // it is disabled now and PathVisibleSystem enables it on its next run.
        if (element->isActive() && (targeted || requested)) {
            path->Enable();
        } else {
            path->Disable();
        }
    }
}

} // namespace Ui::Guidance
