/*
 * Turns requests for the guidance arrow into calls on its behaviour. A pointing action writes the
 * regular request and the arrow target, ArrowRegularSystem folds the request into the priority
 * list, and ArrowSystem aims the arrow at the winner of that list and shows or hides it. The steps
 * meet only in the components of the Dudero context, so replacing a component is what passes
 * control on. CreateArrowSystem makes the arrow's entity and later hands the arrow the player's
 * node.
 */
#include "ui/guidance/ArrowSystems.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "services/logging/D.h"
#include "ui/guidance/ArrowBehaviours.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <string>

namespace Ui::Guidance {

using Ecs::Structures::EStructureType;

IArrowBehaviour* ArrowBehaviourOf(DuderoEntity& element) {
    // The element is known only as a UI element, so the cast looks across to the arrow interface;
    // it yields nullptr for a null reference as well as for another kind of view.
    if (!element.hasUiElement()) return nullptr;
    return dynamic_cast<IArrowBehaviour*>(element.uiElement().Reference.Get());
}

bool IsArrowShown(DuderoEntity& element) {
    // Either source is enough: with the regular request off but one entry of priority 50 in the
    // list, an Active element still shows its arrow.
    const bool requested = (element.hasSceneArrow() && element.sceneArrow().IsEnabled) ||
                           (element.hasSceneArrowList() && !element.sceneArrowList().List.empty());
    return requested && element.isActive();
}

namespace {

// ArrowSystem and ArrowEnablerSystem both end here, so a changed list and a changed Active flag
// cannot reach different verdicts.
void ApplyShowRule(DuderoEntity& element, IArrowBehaviour& arrow) {
    if (IsArrowShown(element)) {
        arrow.Enable();
    } else {
        arrow.Disable();
    }
}

} // namespace

// Creation ---------------------------------------------------------------------------------------

void CreateArrowSystem::Initialize() {
    GameEntity& arrow = *_game.CreateEntity();
    arrow.AddId(Gaming::InstanceIdGenerator::GetNext());
    arrow.AddPosition(Platform::Vector3{0.0f, -100.0f, 0.0f});
    arrow.AddRotation(0.0f);
    // The same Prefab constant keys the record that WithGuidanceTemplates appends, which is how
    // this entity leads to the arrow template.
    arrow.AddPrefab(std::string(Prefab));
}

void CreateArrowSystem::Execute() {
    if (_attached || !_dudero.hasSceneArrow()) return;
    GameEntity* player = _game.playerEntity();
    // The player, its view and the arrow may turn up in any order; a missing one only ends this
    // call, and the next Execute tries again because _attached is still false.
    if (player == nullptr || !player->hasBehaviour()) return;
    Platform::Engine::ABehaviour* view = player->behaviour().Component.Get();
    IArrowBehaviour* arrow = ArrowBehaviourOf(*_dudero.sceneArrowEntity());
    if (view == nullptr || arrow == nullptr) return;
    arrow->AttachTo(view->Owner().GetRef());
    _attached = true;
}

// The request list ---------------------------------------------------------------------------------

ArrowSystem::ArrowSystem(DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::SceneArrowList(), Platform::Ecs::GroupEvent::Added)) {}

std::optional<Platform::Vector3>
ArrowSystem::Choose(const std::vector<std::pair<std::int32_t, Platform::Vector3>>& list) {
    if (list.empty()) return std::nullopt;
    if (list.size() == 1) return list.front().second;
    // Points into the list to spare copies, so the list must not change during the loop. For (50,
    // A), (100, B), (100, C) the result is B: 100 beats 50, and C is not strictly greater.
    const auto* best = &list.front();
    for (const auto& entry : list) {
        if (entry.first > best->first) best = &entry; // the first of equal priorities stays
    }
    return best->second;
}

// The component can be gone again by the time the collected elements are handled, and React reads
// it without asking.
bool ArrowSystem::Filter(DuderoEntity* entity) { return entity->hasSceneArrowList(); }

void ArrowSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        IArrowBehaviour* arrow = ArrowBehaviourOf(*element);
        if (arrow == nullptr) continue;
        // Aim first, show second, so that an arrow being switched on already has its new
        // destination.
        if (const std::optional<Platform::Vector3> point = Choose(element->sceneArrowList().List)) {
            arrow->PointAt(*point);
        } else {
            // Not the last word: the show rule below enables the arrow again if the regular
            // request is on and the element is Active.
            arrow->Disable();
        }
        ApplyShowRule(*element, *arrow);
    }
}

ArrowRegularSystem::ArrowRegularSystem(DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::SceneArrow(), Platform::Ecs::GroupEvent::Added)) {}

// React needs both components: it reads the request and rewrites the list.
bool ArrowRegularSystem::Filter(DuderoEntity* entity) { return entity->hasSceneArrow() && entity->hasSceneArrowList(); }

void ArrowRegularSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        // Removing before appending keeps a single regular entry. From (50, A), (100, B), an
        // enabled request at C gives (50, A), (100, C) and the arrow turns to C; a disabled one
        // leaves (50, A), and the arrow falls back to A.
        auto& requests = element->sceneArrowList();
        (void)requests.Remove(RegularPriority); // at most one goes; none is fine
        const auto& regular = element->sceneArrow();
        if (regular.IsEnabled) requests.List.emplace_back(RegularPriority, regular.Position);
        // The same list object: the replace only tells ArrowSystem that it changed.
        element->ReplaceSceneArrowList(requests.List);
    }
}

// Listens to removal too, because an action that loses PointAt has to switch the arrow off.
ArrowPointAtActionsSystem::ArrowPointAtActionsSystem(const ArrowPointAtActionsSystemNeeds& needs,
                                                     ActionsContext& actions)
    : AReactiveSystem(actions.CreateCollector(ActionsMatcher::PointAt(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// The action itself is not examined; what counts is that the context holds an arrow request to
// replace.
bool ArrowPointAtActionsSystem::Filter(ActionsEntity*) { return _dudero.hasSceneArrow(); }

void ArrowPointAtActionsSystem::React(std::vector<ActionsEntity*>& entities) {
    for (ActionsEntity* action : entities) {
        const StructureEntity* structure =
            action->hasActionTarget() ? GetEntityWithId(_structures, action->actionTarget().Id) : nullptr;
        if (structure == nullptr) {
            D::Error("[ArrowPointAtActionsSystem] The structure that " + action->ToString() +
                     " points at is gone; the arrow stays as it is");
            continue;
        }
        // Read now, not when the change was collected: false means PointAt has gone, and both
        // replacements below then carry a disabled flag.
        const bool pointed = action->isPointAt();
        _dudero.ReplaceSceneArrow(pointed,
                                  structure->hasPosition() ? structure->position().Vector : Platform::Vector3{});
        // ArrowMapSystem reads this flag and leaves its request alone while it is on.
        _dudero.ReplaceSceneArrowTarget(pointed, structure->hasName() ? structure->name().Value : std::string(),
                                        Ecs::Shared::EAddressType::Structure);
    }
}

ArrowEnablerSystem::ArrowEnablerSystem(DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::Active(), Platform::Ecs::GroupEvent::AddedOrRemoved)) {}

bool ArrowEnablerSystem::Filter(DuderoEntity* entity) { return entity->hasSceneArrow(); }

void ArrowEnablerSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        // Only visibility changes here; the destination stays as ArrowSystem last set it.
        if (IArrowBehaviour* arrow = ArrowBehaviourOf(*element)) ApplyShowRule(*element, *arrow);
    }
}

// The location arrow ---------------------------------------------------------------------------

void ArrowMapSystem::Execute() {
    if (!_started || !_dudero.hasSceneArrowTarget() || !_dudero.hasSceneArrowList()) return;
    const SharedEntity* sharedPlayer = _shared.Context().playerEntity();
    const GameEntity* player = _game.playerEntity();
    if (sharedPlayer == nullptr || player == nullptr || !player->hasCoordinate()) return;
    if (sharedPlayer->hasDestinationAddress() || _dudero.sceneArrowTarget().IsEnabled) return;
    auto& requests = _dudero.sceneArrowList();
    // Replaces only after a real removal; otherwise this per-frame call would wake ArrowSystem
    // every frame.
    if (requests.Remove(MapPriority)) _dudero.ReplaceSceneArrowList(requests.List);
}

void ArrowDrawer::Build() {
    // Load and Build both end up here, and the check keeps a second call from listing the exits
    // twice.
    if (!_exits.empty()) return;
    for (StructureEntity* exit : GetEntitiesWithStructure(_structures, EStructureType::Exit)) {
        if (exit->hasId()) _exits.push_back(exit->id().Value);
    }
}

} // namespace Ui::Guidance
