/*
 * Guides the player through the dog's part of the Base chapter by polling live state. Enter puts
 * up an arrow, a finger or a UI path, Exit takes it down, and Execute reads statistics, UI
 * elements or inventory to answer Success, InProgress or Failed, the last sending the player back.
 * The four backpack crafting steps share one shortcut: each tests the crafted statistic first, so
 * a backpack already crafted passes them with the blueprints window closed. The Dog helpers hold
 * the lookups and the statistic test.
 */
#include "progression/tutorial/chapters/base/BaseDogTutorialSteps.h"

#include "ai/npc/keys/ENpcState.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/tutorial/chapters/base/BaseGuidance.h"
#include "progression/tutorial/chapters/base/BaseHouseTripTutorialSteps.h"
#include "progression/tutorial/families/GoingGuidance.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/structures/keys/EStructureType.h"

namespace Ecs::Tutorial::Base {

namespace {

using Extensions = Duderos::DuderoContextExtensions;

// The element exists and carries the flag.
bool IsVisible(DuderoContext& dudero, const std::string& name) {
    const DuderoEntity* element = Extensions::Find(dudero, name);
    return element != nullptr && element->isVisible();
}

// A missing or hidden element counts as not selected, so a selected flag left on a hidden entry
// does not pass.
bool IsShownAndSelected(DuderoContext& dudero, const std::string& name) {
    const DuderoEntity* element = Extensions::Find(dudero, name);
    return element != nullptr && element->isVisible() && element->isSelected();
}

} // namespace

// The container is looked up by the creature's id, so the entity must have one. The cell stays
// owned by the container's array; callers only borrow the pointer.
Zelk::Storekeeper::ICell* Dog::BackSlot(StorekeeperContext& storekeeper, const GameEntity& dog) {
    StorekeeperEntity& spine = Storekeeper::StorekeeperContextExtension::GetContainer(
        storekeeper, dog.id().Value, Storekeeper::EContainerType::Spine);
    // The order matters: the component is tested before its array pointer, and the pointer before
    // its contents, because front() on an empty vector is undefined.
    if (!spine.hasCells() || !spine.cells().Array || spine.cells().Array->empty()) return nullptr;
    return spine.cells().Array->front().get();
}

// Any item in the slot counts, since its id is not compared with the dog backpack's. A spine
// without cells gives the same answer as an empty slot: false.
bool Dog::IsBackpackOn(StorekeeperContext& storekeeper, const GameEntity& dog) {
    const Zelk::Storekeeper::ICell* slot = BackSlot(storekeeper, dog);
    return slot != nullptr && !slot->IsEmpty();
}

NpcEntity* Dog::Record(NpcContext& npcs) { return GetEntityWithNpcId(npcs, DogNpc); }

// A record that has no state yet counts as not following.
bool Dog::IsFollowing(const NpcEntity& record) {
    return record.hasNpcState() && record.npcState().Value == Npc::ENpcState::Follow;
}

// Reads a crafting total, not the inventory: a total of 1 answers true wherever the backpack is
// now.
bool Dog::IsBackpackCrafted(const Zelk::Statistics::IStatistics& statistics) {
    return statistics.GetEntry(BackpackCraftedKey).Total > 0.0;
}

// --- 9005 ---

void BaseAfterHealDogTutorialStep::Enter() {
    // The break ends the loop after the first exit found, so at most one arrow is aimed.
    for (StructureEntity* exit : GetEntitiesWithStructure(_structures, Structures::EStructureType::Exit)) {
        if (exit->hasName()) Duderos::Tutorial::Going::AimAt(_dudero, exit);
        break;
    }
}

void BaseAfterHealDogTutorialStep::Exit() { Extensions::ResetArrow(_dudero); }

EPathProcessResult BaseAfterHealDogTutorialStep::Execute() {
    // There is no InProgress here: the first Execute already decides between going on and going
    // back.
    return HouseTrip::IsDogHealed(_statistics) ? EPathProcessResult::Success : EPathProcessResult::Failed;
}

// --- 9006 ---

void BaseResetHouseTutorialPresetTutorialStep::Enter() {
    MapEntity* house = GetEntityWithName(_map.Context(), House);
    // Without the House on the map nothing is changed, yet the step still passes, because its
    // Execute answers Success regardless.
    if (house == nullptr) return;
    house->ReplaceNextPreset(Preset);
    house->isStartReset(false);
}

// --- 9007 ---

void ClaimFirstDailyDropTutorialStep::Enter() {
    // The family's Enter runs first and the path is laid after it. Execute and Exit are the
    // family's own.
    AWaitOpenHudTutorialStep::Enter();
    PathTo(_dudero, ClaimButton);
}

// --- 9011 to 9014 ---

void BaseCraftDogBackpackOpenRecipesTutorialStep::Enter() {
    // The order is the route: the blueprint's entry first, then the craft button. The array is
    // built on the first call and kept for later ones.
    static const std::array<std::string, 2> path{DogBackpackBlueprint::Backpack, DogBackpackBlueprint::CraftButton};
    Extensions::ReplaceUiPath(_dudero, path);
}

void BaseCraftDogBackpackOpenRecipesTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseCraftDogBackpackOpenRecipesTutorialStep::Execute() {
    // This step never answers Failed: it waits for the window as long as neither condition holds.
    if (Dog::IsBackpackCrafted(_statistics)) return EPathProcessResult::Success;
    return Extensions::IsWindowActive(_dudero, DogBackpackBlueprint::Window) ? EPathProcessResult::Success
                                                                             : EPathProcessResult::InProgress;
}

void BaseChooseAllFilterDogBackpackTutorialStep::Enter() { PathTo(_dudero, AllFilter); }

void BaseChooseAllFilterDogBackpackTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseChooseAllFilterDogBackpackTutorialStep::Execute() {
    if (Dog::IsBackpackCrafted(_statistics)) return EPathProcessResult::Success;
    // Missing and hidden are told apart: no entry at all fails, while an entry that exists but is
    // hidden keeps the step waiting for the filter to reveal it.
    if (Extensions::Find(_dudero, Backpack) == nullptr) return EPathProcessResult::Failed;
    return IsVisible(_dudero, Backpack) ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

void BaseSelectDogBackpackBlueprintTutorialStep::Enter() { Extensions::StartPointAt(_dudero, Backpack); }

void BaseSelectDogBackpackBlueprintTutorialStep::Exit() {
    Extensions::ResetUiPath(_dudero);
    // Must name the same element as Enter's StartPointAt, or the finger is not stopped for it.
    Extensions::StopPointAt(_dudero, Backpack);
}

EPathProcessResult BaseSelectDogBackpackBlueprintTutorialStep::Execute() {
    if (Dog::IsBackpackCrafted(_statistics)) return EPathProcessResult::Success;
    const DuderoEntity* entry = Extensions::Find(_dudero, Backpack);
    // Stricter than the filter step, where a hidden entry only waits: here it fails, because the
    // player cannot choose what is not shown.
    if (entry == nullptr || !entry->isVisible()) return EPathProcessResult::Failed;
    return entry->isSelected() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

void BaseCraftDogBackpackTutorialStep::Enter() { PathTo(_dudero, CraftButton); }

void BaseCraftDogBackpackTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseCraftDogBackpackTutorialStep::Execute() {
    if (Dog::IsBackpackCrafted(_statistics)) return EPathProcessResult::Success;
    // Without a player entity or its id the inventory cannot be looked up, and the blueprint's
    // selection alone decides below.
    if (const GameEntity* player = _game.playerEntity(); player != nullptr && player->hasId()) {
        const auto [pockets, backpack] =
            Storekeeper::StorekeeperContextExtension::GetPlayerInventory(_storekeeper, player->id().Value);
        if (pockets != nullptr) {
            // A null container or one without its component holds nothing, so the backpack may be
            // absent while the pockets are still searched.
            const auto holds = [this](const StorekeeperEntity* container) {
                return container != nullptr && container->hasContainer() &&
                       _stacks.Contains(container->container().Id, _backpackId);
            };
            if (holds(pockets) || holds(backpack)) return EPathProcessResult::Success;
        }
    }
    // Reached only when no dog backpack was found, so a deselected blueprint does not send back a
    // player who already carries one.
    return IsShownAndSelected(_dudero, Backpack) ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

// --- 9015 ---

EPathProcessResult BaseGoToDogAfterHouseTutorialStep::Execute() {
    // Tested at every Execute before the family's own check, so losing the backpack on the way to
    // the dog fails the step at once.
    if (!_inventory.Has(_item)) return EPathProcessResult::Failed;
    return AGotoNpcTutorialStep::Execute();
}

} // namespace Ecs::Tutorial::Base
