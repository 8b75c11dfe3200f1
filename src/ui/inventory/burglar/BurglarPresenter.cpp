/*
 * Carries a choice of crate slot through to the screen. An index is resolved to a slot and stored
 * as the presenter's SelectedLootbox; handling that selection moves the Selected mark, redraws the
 * case cells and hands the slot to the panel's state machine. The handlers share the presenter's
 * slot list, whose positions decide which cell shows which slot.
 */
#include "ui/inventory/burglar/BurglarPresenter.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/inventory/burglar/BurglarStates.h"

#include <cstddef>

namespace Ui::Inventory {

// A virtual call from a base destructor would no longer reach this class's OnDispose, so disposal
// starts here.
BurglarPresenter::~BurglarPresenter() { Dispose(); }

void BurglarPresenter::OnDispose() {
    Lootboxes.Dispose();
    SelectedLootbox.Dispose();
    SelectedIndex.Dispose();
    IsActive.Dispose();
}

void BurglarModel::OnLootboxesChanged(const BurglarLootboxes& lootboxes) {
    const auto& cells = GetEntitiesWithUiType(_dudero, Ecs::Duderos::EUiType::LootboxButton);
    std::size_t i = 0;
    for (DuderoEntity* cell : cells) {
        if (i >= lootboxes.size()) break;
        LootboxEntity* slot = lootboxes[i++];
        // The index has already advanced, so an absent slot still uses up its cell: with slots A,
        // none, C, the third cell shows C and the second keeps its old values.
        if (slot == nullptr) continue;
        if (slot->hasLootCrateId())
            cell->ReplaceString(slot->lootCrateId().Value.Value());
        else
            // A cell without a text is as wanted.
            static_cast<void>(cell->TryRemoveString());
        if (slot->hasId()) cell->ReplaceReference(slot->id().Value);
        cell->isSelected(slot->isSelected());
        const auto grade = slot->hasGrade() ? slot->grade().Value : ::Zelk::Storekeeper::EGrade::None;
        const auto state = slot->hasLootCrateState() ? slot->lootCrateState().Value : Styles::ELootCrateState::Empty;
        const Styles::LootCrateState& look = _style.GetLootCrateState(state);
        cell->ReplaceIconId(_style.GetLootCrateStyle(grade).Image);
        cell->ReplaceLocalizationKey(look.Key);
        cell->ReplaceColor(look.Color);
        cell->ReplaceFlag(look.IsClockIcon);
        cell->ReplaceBoolean(look.IsCompleteIcon);
    }
}

void BurglarModel::OnSelectedLootboxChanged(LootboxEntity* const& lootbox) {
    for (LootboxEntity* slot : _presenter.Lootboxes.Value())
        if (slot != nullptr) slot->isSelected(false);
    if (lootbox != nullptr) lootbox->isSelected(true);
    // Redrawn after the marks move, because the cells copy isSelected from the slots.
    OnLootboxesChanged(_presenter.Lootboxes.Value());
    _fsm.Select(lootbox);
}

void BurglarModel::OnSelectedIndexChanged(const std::int32_t& index) {
    const BurglarLootboxes& lootboxes = _presenter.Lootboxes.Value();
    if (index < 0 || static_cast<std::size_t>(index) >= lootboxes.size()) return;
    _presenter.SelectedLootbox.Value(lootboxes[static_cast<std::size_t>(index)]);
}

void BurglarModel::Execute() { _fsm.Execute(); }

} // namespace Ui::Inventory
