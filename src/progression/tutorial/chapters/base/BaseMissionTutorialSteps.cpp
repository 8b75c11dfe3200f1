/*
 * Runs the mutant wave and the backpack's craft as steps that read the game's state each frame.
 * The wave steps share one list of spawn points: the first signals them, the next waits for a
 * creature, the last waits until none is alive. That order matters, because a wave with no
 * creatures counts as killed. The recipe steps ask for the crafted statistic before anything else,
 * so a crafted backpack passes them whatever window is open. Short of that, a closed recipes
 * window fails the filter, selection and craft steps, while the opening step goes on waiting.
 */
#include "progression/tutorial/chapters/base/BaseMissionTutorialSteps.h"

#include "core/strategies/OperateFlags.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "progression/tutorial/chapters/base/BaseGuidance.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/stations/BlueprintElement.h"
#include "ui/stations/FilterPanelPresenter.h"

#include <span>

namespace Ecs::Tutorial::Base {

namespace {

using Extensions = ::Ecs::Duderos::DuderoContextExtensions;

// Two OpenOrClosedPanel overrides return this by reference, so it has to be an object that
// outlives the steps and not a temporary.
const std::string Hud = ::Ecs::Duderos::Tutorial::DuderoUiElements::Hud;

bool IsRecipesWindowOpen(DuderoContext& dudero) {
    return Extensions::IsWindowActive(dudero, BaseMission::RecipesWindow);
}

// The backpack's blueprint element shown and selected in the list.
bool IsBackpackEntrySelected(DuderoContext& dudero) {
    // Find may give null, so that is tested first. A selected but hidden entry does not count.
    const DuderoEntity* entry = Extensions::Find(dudero, BaseMission::BackpackBlueprint);
    return entry != nullptr && entry->isVisible() && entry->isSelected();
}

} // namespace

bool BaseMission::IsBackpackCrafted(const Zelk::Statistics::IStatistics& statistics) {
    return statistics.GetEntry(BackpackCrafted).Total > 0.0;
}

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

// --- 2010 ---

const std::string& BaseAcceptFirstMissionTutorialStep::OpenOrClosedPanel() const { return ::Ecs::Tutorial::Base::Hud; }

void BaseAcceptFirstMissionTutorialStep::Exit() {
    AClosePanelTutorialStep::Exit();
    // Only the quest mark goes: the rest of his flags (idle among them) keep his talk on offer.
    if (GameEntity* dider = GetEntityWithName(_game, Dider))
        Games::GameContextExtensions::SetOperate(*dider, Games::EGameOperate::Quest, false);
}

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Base {

// --- 2010 ---

void UnlockSpawnMutantsTutorialStep::Enter() {
    // The signal is replaced, not added to, so entering again leaves it at 1. Execute succeeds at
    // once; waiting for the creatures is left to the next step.
    for (const std::string& name : BaseMission::SpawnPoints)
        if (StructureEntity* point = GetEntityWithName(_structures, name)) point->ReplaceSignal(1.0);
}

// --- 2020 ---

EPathProcessResult BaseWaitSpawnMutantsTutorialSteps::Execute() {
    // Counting the dead as well lets the step pass when a creature is killed before this check
    // sees it. With 0, 1 and 0 creatures at the three points, the second one ends the search.
    for (const std::string& name : BaseMission::SpawnPoints)
        if (!GetEntitiesWithSpawnPoint(_game, name).Empty()) return EPathProcessResult::Success;
    return EPathProcessResult::InProgress;
}

// --- 2030 ---

EPathProcessResult BaseKillAllMutantsTutorialStep::Execute() {
    // One living creature settles the answer. If the first point has only dead ones and the second
    // a live one, the third is not looked at.
    for (const std::string& name : BaseMission::SpawnPoints)
        for (const GameEntity* creature : GetEntitiesWithSpawnPoint(_game, name))
            if (!creature->isDead()) return EPathProcessResult::InProgress;
    return EPathProcessResult::Success;
}

// --- 3010 ---

void BaseCraftBackpackOpenRecipesTutorialStep::Enter() {
    // The path has two elements, the blueprint and then the button. It is static, so it is built
    // on the first entry and reused.
    static const std::array<std::string, 2> path{BaseMission::BackpackBlueprint, CraftButton};
    Extensions::ReplaceUiPath(_dudero, path);
}

void BaseCraftBackpackOpenRecipesTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseCraftBackpackOpenRecipesTutorialStep::Execute() {
    if (BaseMission::IsBackpackCrafted(_statistics)) return EPathProcessResult::Success;
    return IsRecipesWindowOpen(_dudero) ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

// --- 3020 ---

std::string BaseChooseAllFilterTutorialStep::FilterElement() const { return _filters.PanelName.Value() + FirstFilter; }

// The panel's name is read once, on entering; a later change of name does not move the path.
void BaseChooseAllFilterTutorialStep::Enter() { PathTo(_dudero, FilterElement()); }

void BaseChooseAllFilterTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseChooseAllFilterTutorialStep::Execute() {
    if (BaseMission::IsBackpackCrafted(_statistics)) return EPathProcessResult::Success;
    if (!IsRecipesWindowOpen(_dudero)) return EPathProcessResult::Failed;
    // Index 0 is the filter whose element name ends in ".Filter0", the one the path leads to.
    return _filters.Selected.Value() == 0 ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

// --- 3030 ---

void BaseSelectBackpackTutorialStep::Enter() { Extensions::StartPointAt(_dudero, BaseMission::BackpackBlueprint); }

// Both marks have to be undone: the path, and the pointer that Enter starts and Execute sets again
// each frame.
void BaseSelectBackpackTutorialStep::Exit() {
    Extensions::ResetUiPath(_dudero);
    Extensions::StopPointAt(_dudero, BaseMission::BackpackBlueprint);
}

EPathProcessResult BaseSelectBackpackTutorialStep::Execute() {
    // Asked before the window, so closing it after the craft passes the step and does not fail it.
    if (BaseMission::IsBackpackCrafted(_statistics)) return EPathProcessResult::Success;
    if (!IsRecipesWindowOpen(_dudero)) return EPathProcessResult::Failed;
    DuderoEntity* entry = Extensions::Find(_dudero, BaseMission::BackpackBlueprint);
    if (entry == nullptr) return EPathProcessResult::Failed;
    // The list may have rebuilt its entries since the last frame.
    entry->isPointAt(true);
    // The pointer is already set on a hidden entry by now; Exit takes it off.
    if (!entry->isVisible()) return EPathProcessResult::Failed;
    return entry->isSelected() ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

// --- 3040 ---

void BaseCraftBackpackTutorialStep::Enter() { PathTo(_dudero, CraftButton); }

void BaseCraftBackpackTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

// Looks at what the player carries and not at the statistic, so a backpack that was never crafted
// counts too. No player, or one without an id, holds nothing.
bool BaseCraftBackpackTutorialStep::HoldsBackpack() {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) return false;
    const auto [pockets, backpack] =
        ::Ecs::Storekeeper::StorekeeperContextExtension::GetPlayerInventory(_storekeeper, player->id().Value);
    // Missing pockets end the search with false, while a missing backpack container only leaves
    // the pockets to decide.
    if (pockets == nullptr) return false;
    const Zelk::Storekeeper::ItemId item(BaseMission::Backpack);
    if (_stacks.Contains(pockets->container().Id, item)) return true;
    return backpack != nullptr && _stacks.Contains(backpack->container().Id, item);
}

bool BaseCraftBackpackTutorialStep::IsBackpackOnShow() {
    const Stations::Ui::BlueprintElementPtr& shown = _craft.Blueprint.Value();
    // The tests run left to right, so DefaultResult is asked only of a blueprint that has a level
    // and a result row.
    if (shown != nullptr && shown->Blueprint != nullptr) {
        const ::Blueprints::Blueprint& blueprint = *shown->Blueprint;
        // A blueprint without a level or a result row makes nothing, let alone the backpack.
        if (!blueprint.Levels.empty() && !blueprint.GetEntryForStation().Result.empty() &&
            blueprint.DefaultResult().Item == Zelk::Storekeeper::ItemId(BaseMission::Backpack))
            return true;
    }
    // Reached when the craft panel shows nothing or another item. The backpack's entry selected in
    // the list is then enough, so a panel that lags behind the selection does not fail the step.
    return IsBackpackEntrySelected(_dudero);
}

EPathProcessResult BaseCraftBackpackTutorialStep::Execute() {
    if (BaseMission::IsBackpackCrafted(_statistics)) return EPathProcessResult::Success;
    // This comes before the look into the inventory: with the statistic at 0 and the window
    // closed, the step fails even if a backpack is carried.
    if (!IsRecipesWindowOpen(_dudero)) return EPathProcessResult::Failed;
    if (HoldsBackpack()) return EPathProcessResult::Success;
    return IsBackpackOnShow() ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

// --- 3050 ---

void BaseRemoveUnbreakableItemsAfterCraftBackpackTutorialStep::Enter() {
    // Static, so the ids are built once. The work sits in Enter because this step's Execute
    // succeeds at once and its Exit does nothing.
    static const std::array<Zelk::Storekeeper::ItemId, 3> ingredients{Zelk::Storekeeper::ItemId("Resource.Fern"),
                                                                      Zelk::Storekeeper::ItemId("Resource.Rope"),
                                                                      Zelk::Storekeeper::ItemId("Resource.Cloth")};
    ::Ecs::Storekeeper::ItemsContextExtension::RemoveFromUnbreakableItems(_items, ingredients);
}

// --- 3060 ---

const std::string& BaseCloseInventoryAfterBackpackCraftTutorialStep::OpenOrClosedPanel() const { return Hud; }

} // namespace Ecs::Tutorial::Base
