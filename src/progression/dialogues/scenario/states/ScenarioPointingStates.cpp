/*
 * Leads the player to an interface element by setting the guidance path, which the three states
 * share in one DuderoContext. Each state points at entry, and its update points again when no path
 * exists, which covers both a path that was removed and a target that was not found at first. A
 * path that is present is left alone, whoever set it. Leaving a state clears the path.
 */
#include "progression/dialogues/scenario/states/ScenarioPointingStates.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/scenario/ScenarioStateSettings.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"

namespace Ecs::Scenario {

void ScenarioPointing::PointAt(DuderoContext& dudero, ScenarioFsmStateEntity& state, const std::string& name) {
    const std::string names[] = {name};
    Duderos::DuderoContextExtensions::ReplaceUiPath(dudero, names);
    state.ReplacePointAt(name);
}

void ScenarioPointing::Reset(DuderoContext& dudero) { Duderos::DuderoContextExtensions::ResetUiPath(dudero); }

void ArrowPointAtState::Enter(ScenarioFsmEntity&, ScenarioFsmStateEntity& state) {
    ScenarioPointing::PointAt(_dudero, state, SettingsOf<ArrowPointAtStateSettings>(state).UiTarget);
}

void ArrowPointAtState::Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    if (!_dudero.hasUiPath()) Enter(brain, state);
}

void ArrowPointAtState::Exit(ScenarioFsmEntity&, ScenarioFsmStateEntity& state) {
    ScenarioPointing::Reset(_dudero);
    if (state.hasPointAt()) state.RemovePointAt();
}

void ArrowPointAtRequiredInventoryItemState::Point(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    if (!brain.hasScenarioRequiredItems())
        throw Platform::Exception("[ArrowPointAtRequiredInventoryItemState] The scenario " +
                                  (brain.hasScenarioId() ? brain.scenarioId().Value.ToString() : std::string()) +
                                  " has set no required items");
    // List order is priority: with A and B required and just B held, the arrow goes to B.
    for (const Zelk::Storekeeper::ItemId& item : brain.scenarioRequiredItems().List) {
        const Zelk::Storekeeper::ItemInstanceId instance = _inventory.Find(item);
        if (instance == Zelk::Storekeeper::ItemInstanceId::None()) continue;
        ItemsEntity* held = GetEntityWithItemInstanceId(_items, instance);
        // A held item without a cell ends the search instead of giving way to the next one. No
        // path is set then, so Update tries again from the top of the list.
        if (held == nullptr || !held->hasCellId()) return;
        DuderoEntity* cell = GetEntityWithCellId(_dudero, held->cellId().Id);
        // The same holds while no named element shows the cell.
        if (cell == nullptr || !cell->hasName()) return;
        ScenarioPointing::PointAt(_dudero, state, cell->name().Value);
        // The item is also made the brain's selected one, so arrow and selection name the same
        // instance.
        brain.ReplaceSelectedInventoryItem(instance.Id, instance.Target);
        return;
    }
}

void ArrowPointAtRequiredInventoryItemState::Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    Point(brain, state);
}

void ArrowPointAtRequiredInventoryItemState::Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    if (!_dudero.hasUiPath()) Point(brain, state);
}

void ArrowPointAtRequiredInventoryItemState::Exit(ScenarioFsmEntity&, ScenarioFsmStateEntity& state) {
    ScenarioPointing::Reset(_dudero);
    // Point may have found no target, and then there is no PointAt to remove.
    if (state.hasPointAt()) state.RemovePointAt();
}

void ArrowPointAtBrokenWeaponState::Point(ScenarioFsmStateEntity& state) {
    // The selection is read anew at each call, but a change of selection moves the arrow only
    // after the present path is gone.
    const Zelk::Storekeeper::ItemInstanceId selected = _repairPanel.Selected.Value();
    DuderoEntity* shown = nullptr;
    for (DuderoEntity* element : _dudero) {
        if (element->hasItemInstanceId() && element->itemInstanceId().Value == selected) shown = element;
    }
    if (shown == nullptr || !shown->hasParent()) return;
    // The elements under the parent include the shown one itself, so the selected item can be the
    // target if it is a weapon.
    for (DuderoEntity* sibling : GetEntitiesWithParent(_dudero, shown->parent().Id)) {
        if (!sibling->hasItemInstanceId() || !sibling->hasName()) continue;
        ItemsEntity* item = GetEntityWithItemInstanceId(_items, sibling->itemInstanceId().Value);
        // An element whose item has no entity or no type is passed over, and the search goes on.
        if (item == nullptr || !item->hasItemType() || item->itemType().Value != Zelk::Storekeeper::EItemType::Weapon)
            continue;
        ScenarioPointing::PointAt(_dudero, state, sibling->name().Value);
        return;
    }
}

void ArrowPointAtBrokenWeaponState::Enter(ScenarioFsmEntity&, ScenarioFsmStateEntity& state) { Point(state); }

void ArrowPointAtBrokenWeaponState::Update(ScenarioFsmEntity&, ScenarioFsmStateEntity& state) {
    if (!_dudero.hasUiPath()) Point(state);
}

void ArrowPointAtBrokenWeaponState::Exit(ScenarioFsmEntity&, ScenarioFsmStateEntity&) {
    ScenarioPointing::Reset(_dudero);
}

} // namespace Ecs::Scenario
