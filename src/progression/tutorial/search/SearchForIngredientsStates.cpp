/*
 * Guides the player through fetching the listed ingredients, each state choosing the next from
 * what the world shows at that moment. The check works out the missing amounts, the container scan
 * turns them into candidates, and the approach picks one and writes the target structure, action
 * and current ingredient to the entity, where the use and take-all states read them back. Taking
 * an item leads through Wait to the check again, so the missing list is recomputed from the
 * inventory, not counted down. Timers and scratch lists sit in the state objects and are shared
 * between searches.
 */
#include "progression/tutorial/search/SearchForIngredientsStates.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/ActionRules.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Tutorial/TutorialContext.h"
#include "ecs/Tutorial/TutorialEntity.h"
#include "ecs/Tutorial/TutorialMatcher.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/ContainerManipulator.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"
#include "progression/tutorial/keys/EPathProcessResult.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <algorithm>
#include <limits>

namespace Ecs::Duderos::Tutorial {

namespace {

using ::Ecs::Structures::EStructureOperate;
using ::Ecs::Structures::EStructureType;
using Ext = ::Ecs::Duderos::DuderoContextExtensions;

// The element exists and is shown.
bool IsShown(DuderoContext& dudero, const std::string& name) {
    const DuderoEntity* element = Ext::Find(dudero, name);
    return element != nullptr && element->isActive();
}

void ShowUiPath(DuderoContext& dudero, const std::string& name) {
    const std::string names[] = {name};
    Ext::ReplaceUiPath(dudero, names);
}

StructureEntity* Target(StructureContext& structures, const TutorialEntity& entity) {
    return entity.hasTargetStructure() ? GetEntityWithId(structures, entity.targetStructure().Id) : nullptr;
}

// Used, or its signal is on: a searched shelf, an opened drop.
bool HasBeenUsed(const StructureEntity& structure) {
    // Operate is read as a set of bit flags, so Used is found even when other flags are set beside
    // it.
    const bool used = structure.hasOperate() && (static_cast<std::int32_t>(structure.operate().Type) &
                                                 static_cast<std::int32_t>(EStructureOperate::Used)) != 0;
    return used || (structure.hasSignal() && structure.signal().IsActive());
}

bool IsContainer(const StructureEntity& structure) {
    return structure.hasStructure() && structure.structure().Type == EStructureType::Container;
}

// The structure's container still holds the ingredient being fetched.
bool HoldsCurrent(::Zelk::Storekeeper::IContainerManipulator& containers, const StructureEntity& structure,
                  const TutorialEntity& entity) {
    // With no current ingredient the answer is false, the same as for an emptied container, and
    // the use state then goes back to choosing a target.
    if (!structure.hasContainer() || !entity.hasLootSearchCurrent()) return false;
    const ::Ecs::Tutorial::OptionalIngredient& current = entity.lootSearchCurrent().Ingredients;
    return current.has_value() && containers.FindItem(structure.container().Id, current->Item) != nullptr;
}

// The next ingredient of the source list, none past its end.
void AdvanceCurrent(TutorialEntity& entity) {
    // An entity with no current ingredient starts at index 0. In a list of two, index 0 moves on
    // to 1; the next call stores index 2 with no ingredient, so HoldsCurrent answers false from
    // then on.
    const std::int32_t index = entity.hasLootSearchCurrent() ? entity.lootSearchCurrent().Index + 1 : 0;
    ::Ecs::Tutorial::OptionalIngredient next;
    if (entity.hasLootSearchListSource()) {
        const auto& source = entity.lootSearchListSource().Ingredients;
        if (index >= 0 && static_cast<std::size_t>(index) < source.size())
            next = source[static_cast<std::size_t>(index)];
    }
    entity.ReplaceLootSearchCurrent(index, next);
}

} // namespace

ESearchState CheckConditionSearchForIngredientsState::Update(TutorialEntity& entity) {
    std::vector<::Blueprints::Ingredient> missing;
    std::vector<::Ecs::Storekeeper::EContainerType> types;
    if (entity.hasLootSearchListSource()) {
        const auto& source = entity.lootSearchListSource();
        for (const ::Blueprints::Ingredient& ingredient : source.Ingredients) {
            const std::int32_t count = _inventory.Count(ingredient.Item);
            // Only the shortfall is recorded: 5 wanted with 2 held gives 3 missing, and 5 or more
            // held adds nothing.
            if (count < ingredient.Quantity) missing.push_back({ingredient.Item, ingredient.Quantity - count});
        }
        types = source.ContainerTypes;
    }
    const bool nothingMissing = missing.empty();
    // Written even when empty, so the list of an earlier round never outlives this check. An
    // entity without a source list also ends up with nothing missing and finishes.
    entity.ReplaceLootSearchList(missing, types);
    return nothingMissing ? ESearchState::Finish : ESearchState::SearchForContainer;
}

ESearchState SearchForContainerSearchForIngredientsState::Update(TutorialEntity& entity) {
    // The two lists are members reused from call to call, so they must be emptied first or items
    // of an earlier search would count here.
    _items.clear();
    _containers.clear();
    std::vector<::Ecs::Storekeeper::EContainerType> types;
    if (entity.hasLootSearchList()) {
        for (const ::Blueprints::Ingredient& ingredient : entity.lootSearchList().Ingredients)
            _items.push_back(ingredient.Item);
        types = entity.lootSearchList().ContainerTypes;
    }
    for (const StorekeeperEntity* container : _storekeeper) {
        if (!container->hasContainer() || !container->hasContainerType()) continue;
        // Only the listed container types qualify; an empty type list therefore matches no
        // container and ends the search.
        if (std::find(types.begin(), types.end(), container->containerType().Value) == types.end()) continue;
        if (_stacks.ContainsAnyOf(container->container().Id, _items).first)
            _containers.push_back(container->container().Id);
    }
    // Every search that holds the list sees the new one, this one included.
    entity.ReplaceTargetContainers(_containers);
    for (TutorialEntity* other : _tutorial.Context().GetGroup(TutorialMatcher::TargetContainers()).GetEntities())
        if (other != &entity) other->ReplaceTargetContainers(_containers);
    // Running out of containers finishes the search just as having everything does, so the step
    // can succeed with ingredients still missing.
    return _containers.empty() ? ESearchState::Finish : ESearchState::GotoToStructure;
}

// Restarts only the timer for the next inventory check. The retarget timer runs on, so coming back
// here does not force a new choice of container.
void GotoToStructureSearchForIngredientsState::Enter(TutorialEntity&) { _resetCooldown = Cooldown; }

ESearchState GotoToStructureSearchForIngredientsState::Update(TutorialEntity& entity) {
    // The timer is tested before this frame's time is taken off, so the frame that brings it below
    // zero still does its full work. With 0.2 s frames, 0.5 goes to 0.3, 0.1 and -0.1, and the
    // fourth update leaves for the check.
    if (_resetCooldown < 0.0f) return ESearchState::CheckConditions;
    const float time = _time.DeltaTime();
    _resetCooldown -= time;

    const Choice choice = ChooseTarget(entity, time);
    if (!choice.found) {
        // Nothing reachable holds what is missing: check the inventory and the containers again
        // rather than stopping the search; said once per search.
        if (_warnedSearch != entity.creationIndex()) {
            _warnedSearch = entity.creationIndex();
            D::Warning("[GotoToStructureSearchForIngredientsState]", "no reachable container for",
                       entity.hasName() ? entity.name().Value : std::string("the search"));
        }
        return ESearchState::CheckConditions;
    }
    StructureEntity* structure = GetEntityWithId(_structures, choice.structure);
    // Between choices the kept id is used as it is; it may be none, or name a structure that no
    // longer exists, and both cases start over from the check.
    if (structure == nullptr) return ESearchState::CheckConditions;

    UpdateTarget(entity, *structure, choice.ingredient);
    UpdateArrow(*structure);

    // A highlighted action on the target is taken as the sign that the player has reached it. The
    // first one that also has an id is stored, since the use state looks it up again by that id.
    for (const ActionsEntity* action : GetEntitiesWithActionTarget(_actions, structure->id().Value)) {
        if (!action->isHighlighted() || !action->hasId()) continue;
        entity.ReplaceTargetAction(action->id().Value);
        return ESearchState::Use;
    }
    return ESearchState::GotoToStructure;
}

GotoToStructureSearchForIngredientsState::Choice
GotoToStructureSearchForIngredientsState::ChooseTarget(TutorialEntity& entity, float time) {
    const InstanceId kept = entity.hasTargetStructure() ? entity.targetStructure().Id : InstanceId::None();
    _retargetCooldown -= time;
    // While the timer runs, the kept target is answered without an ingredient; UpdateTarget relies
    // on its early return to keep the current one.
    if (_retargetCooldown > 0.0f) return {true, kept, std::nullopt};

    // Restarted before the choice is made, so a failed choice waits as long as a good one and the
    // reachability tests are not repeated every frame.
    _retargetCooldown = Cooldown;
    const GameEntity* player = _game.playerEntity();
    InstanceId structure = InstanceId::None();
    StorekeeperEntity* container = nullptr;
    if (player != nullptr && player->hasPosition() && entity.hasTargetContainers())
        container = NearestReachable(entity.targetContainers().Containers, player->position().Vector, structure);
    if (container == nullptr) return {false, kept, std::nullopt};

    if (entity.hasLootSearchList() && container->hasCells() && container->cells().Array) {
        const auto& ingredients = entity.lootSearchList().Ingredients;
        // The order of the missing list decides, not the order of the cells: if the container
        // holds both the first and the second missing item, the first becomes the current one.
        for (std::size_t i = 0; i < ingredients.size(); ++i) {
            for (const auto& cell : *container->cells().Array) {
                if (cell == nullptr || cell->IsEmpty() || !cell->Contains(ingredients[i].Item)) continue;
                entity.ReplaceLootSearchCurrent(static_cast<std::int32_t>(i), ingredients[i]);
                return {true, structure, ingredients[i]};
            }
        }
    }
    return {true, kept, std::nullopt};
}

StorekeeperEntity* GotoToStructureSearchForIngredientsState::NearestReachable(
    const std::vector<::Zelk::Storekeeper::ContainerId>& containers, const Platform::Vector3& from,
    InstanceId& structure) {
    StorekeeperEntity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const ::Zelk::Storekeeper::ContainerId& id : containers) {
        StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, id);
        if (container == nullptr || !container->hasOwner()) continue;
        // The position comes from the structure that owns the container; a container whose owner
        // is no structure, or has no position, is passed over.
        const StructureEntity* owner = GetEntityWithId(_structures, container->owner().Id);
        if (owner == nullptr || !owner->hasPosition()) continue;
        const Platform::Vector3& position = owner->position().Vector;
        // Reachability only decides who may compete. The ranking uses the straight-line distance,
        // so a container 3 units away by a long detour beats one 5 units away with a direct path.
        if (!_navigation.AreDestinationReachable(_active.Service(), from, position)) continue;
        // Squared lengths sort the same way as lengths (9 against 25 for 3 and 5), so no square
        // root is needed.
        const float distance = (position - from).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = container;
            structure = owner->id().Value;
        }
    }
    return best;
}

void GotoToStructureSearchForIngredientsState::UpdateTarget(TutorialEntity& entity, const StructureEntity& structure,
                                                            const ::Ecs::Tutorial::OptionalIngredient& ingredient) {
    // An unchanged target is left alone. Rewriting it would clear the stored action and, between
    // choices, replace the current ingredient with none.
    if (entity.hasTargetAction() && entity.hasTargetStructure() && entity.targetStructure().Id == structure.id().Value)
        return;
    entity.ReplaceTargetStructure(structure.hasName() ? structure.name().Value : std::string(), structure.id().Value);
    // A default id stands in until Update finds a highlighted action. It also makes
    // hasTargetAction true, which lets the check above return early on the following frames.
    entity.ReplaceTargetAction(InstanceId{});
    entity.ReplaceLootSearchCurrent(entity.hasLootSearchCurrent() ? entity.lootSearchCurrent().Index : 0, ingredient);
}

void GotoToStructureSearchForIngredientsState::UpdateArrow(StructureEntity& structure) {
    if (!structure.hasPosition()) return;
    const DuderoEntity* arrow = _dudero.sceneArrowEntity();
    // An enabled arrow already at this position is not started again, as this runs on every update
    // of the approach.
    if (arrow != nullptr && arrow->sceneArrow().IsEnabled &&
        arrow->sceneArrow().Position == structure.position().Vector)
        return;
    Ext::StartArrow(_dudero, structure);
}

void UseSearchForIngredientsState::Enter(TutorialEntity& entity) {
    const StructureEntity* structure = Target(_structures, entity);
    if (structure == nullptr) return;
    // A container is worth opening while it holds the current ingredient; another structure, whose
    // contents are not looked at, while it has not been used.
    const bool ready =
        IsContainer(*structure) ? HoldsCurrent(_containers, *structure, entity) : !HasBeenUsed(*structure);
    if (ready) ShowUiPath(_dudero, SearchElements::PrimaryButton);
}

void UseSearchForIngredientsState::Exit(TutorialEntity&) {
    Ext::ResetUiPath(_dudero);
    // The arrow was started by the approach state, which has no Exit of its own, so it is taken
    // down here.
    Ext::ResetArrow(_dudero);
}

ESearchState UseSearchForIngredientsState::Update(TutorialEntity& entity) {
    const StructureEntity* structure = Target(_structures, entity);
    if (structure == nullptr) return ESearchState::GotoToStructure;
    if (IsContainer(*structure)) {
        // Contents are tested before the window, so a container emptied in the meantime sends the
        // player on even if its window is open.
        if (!HoldsCurrent(_containers, *structure, entity)) return ESearchState::GotoToStructure;
        if (IsShown(_dudero, SearchElements::Crate)) return ESearchState::TakeAll;
    } else if (HasBeenUsed(*structure)) {
        // A used structure counts as searched whatever it gave; the check after Wait finds out
        // from the inventory what is still missing.
        AdvanceCurrent(entity);
        return ESearchState::Wait;
    }
    // With the HUD hidden the action is not consulted, and the state holds until the HUD or the
    // container window shows.
    if (!IsShown(_dudero, SearchElements::Hud)) return ESearchState::Use;
    const ActionsEntity* action =
        entity.hasTargetAction() ? GetEntityWithId(_actions, entity.targetAction().Id) : nullptr;
    // An action without a visibility component counts as visible. A missing action gives false,
    // which also guards the dereference in the return below.
    const bool visible =
        action != nullptr &&
        (!action->hasActionVisibility() || ::Ecs::Structures::ActionRules::IsVisible(action->actionVisibility().Type));
    // Once the action is hidden or off screen, the player is led to the target again.
    return visible && action->hasOnScreen() ? ESearchState::Use : ESearchState::GotoToStructure;
}

void TakeAllSearchForIngredientsState::Enter(TutorialEntity&) {
    Ext::StartPointAt(_dudero, SearchElements::TakeAllButton);
}

void TakeAllSearchForIngredientsState::Exit(TutorialEntity&) {
    Ext::StopPointAt(_dudero, SearchElements::TakeAllButton);
}

ESearchState TakeAllSearchForIngredientsState::Update(TutorialEntity& entity) {
    // The HUD showing means the player is out of the container window; the use state then decides
    // whether the item is still there to fetch.
    if (IsShown(_dudero, SearchElements::Hud)) return ESearchState::Use;
    if (!IsShown(_dudero, SearchElements::Crate)) return ESearchState::Use;
    const StructureEntity* structure = Target(_structures, entity);
    // A target structure that no longer exists is treated like one whose item has been taken, so
    // the search moves on instead of waiting for it.
    if (structure != nullptr && HoldsCurrent(_containers, *structure, entity)) return ESearchState::TakeAll;
    ShowUiPath(_dudero, SearchElements::Hud);
    AdvanceCurrent(entity);
    return ESearchState::Wait;
}

void WaitForNextSearchForIngredientsState::Enter(TutorialEntity&) { _cooldown = 0.0f; }

ESearchState WaitForNextSearchForIngredientsState::Update(TutorialEntity&) {
    _cooldown -= _time.DeltaTime();
    // The comparison is strict, so even a frame with a time step of 0 moves on to the check.
    return _cooldown > 0.0f ? ESearchState::Wait : ESearchState::CheckConditions;
}

void FinishSearchForIngredientsState::Enter(TutorialEntity& entity) {
    // Set once on entering: Update keeps answering Finish, and the machine calls Enter only when
    // the state changes.
    entity.ReplaceStepState(EPathProcessResult::Success);
}

void FinishSearchForIngredientsState::Exit(TutorialEntity&) { Ext::ResetArrow(_dudero); }

} // namespace Ecs::Duderos::Tutorial
