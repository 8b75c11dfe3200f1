/*
 * Picks what the burglar panel draws from the selected slot's crate state. The state machine maps
 * each crate state to one object, whose Enter writes values through the shared panel model: first
 * the crate area and the buttons, then whatever that state adds. Select enters at once, while
 * Execute compares the slot's state with the remembered one and enters again only on a difference.
 */
#include "ui/inventory/burglar/BurglarStates.h"

#include "ecs/Lootbox/LootboxEntity.h"
#include "ui/inventory/burglar/BurglarPanelModel.h"

namespace Ui::Inventory {

void EmptyBurglarState::Enter(LootboxEntity* slot) {
    _model.FillMainPanel(slot);
    _model.RefreshButtons(slot);
}

void NewBurglarState::Enter(LootboxEntity* slot) {
    _model.FillMainPanel(slot);
    _model.RefreshButtons(slot);
    _model.SetDuration(slot);
    _model.FillPossibleProducts(slot);
}

void InProgressBurglarState::Enter(LootboxEntity* slot) {
    _model.FillMainPanel(slot);
    _model.RefreshButtons(slot);
    _model.FillPossibleProducts(slot);
    _model.PriceRefresh(slot);
}

void InProgressBurglarState::Execute(LootboxEntity* slot) { _model.RefreshTimer(slot); }

void ReadyToOpenBurglarState::Enter(LootboxEntity* slot) {
    _model.FillMainPanel(slot);
    _model.RefreshButtons(slot);
    _model.FillPossibleProducts(slot);
}

void OpenedBurglarState::Enter(LootboxEntity* slot) {
    _model.FillMainPanel(slot);
    _model.RefreshButtons(slot);
    _model.FillContainer(slot);
}

BurglarPanelFsm::BurglarPanelFsm(std::vector<IBurglarState*> states) {
    for (IBurglarState* state : states) {
        if (state != nullptr) _states[state->Id()] = state;
    }
}

IBurglarState* BurglarPanelFsm::StateOf(ELootCrateState state) const {
    const auto found = _states.find(state);
    return found == _states.end() ? nullptr : found->second;
}

namespace {

ELootCrateState StateOfSlot(const LootboxEntity& slot) {
    return slot.hasLootCrateState() ? slot.lootCrateState().Value : ELootCrateState::Empty;
}

} // namespace

void BurglarPanelFsm::Select(LootboxEntity* slot) {
    if (slot == nullptr) {
        _lastState = ELootCrateState::Empty;
        return;
    }
    _current.Reset(slot);
    // Remembered before entering, so the next Execute sees no change and does not enter the same
    // state twice.
    _lastState = StateOfSlot(*slot);
    if (IBurglarState* state = StateOf(_lastState)) state->Enter(slot);
}

void BurglarPanelFsm::Execute() {
    LootboxEntity* slot = _current.Get();
    if (slot == nullptr) return;
    const ELootCrateState now = StateOfSlot(*slot);
    if (now != _lastState) {
        _lastState = now;
        if (IBurglarState* state = StateOf(now)) state->Enter(slot);
    }
    // Runs in the same call as a change of state: when a slot goes from New to InProgress, the
    // panel is entered for InProgress and its timer refreshed at once.
    if (IBurglarState* state = StateOf(now)) state->Execute(slot);
}

} // namespace Ui::Inventory
