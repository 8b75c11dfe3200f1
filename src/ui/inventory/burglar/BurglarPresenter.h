#pragma once

// The burglar window's presenter and window model: the crate slots, the selected one and whether
// the panel shows, and the model that draws the case cells and drives the panel's state machine.

#include "economy/lootbox/ILootboxSelection.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Lootbox/LootboxFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/MutableProperty.h"

#include <cstdint>
#include <vector>

namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::Inventory {

class IBurglarFsm;

// The crate slots in the Lootbox context's order.
using BurglarLootboxes = std::vector<LootboxEntity*>;

// The crate rules select and redraw through it (ILootboxSelection).
class BurglarPresenter final : public Dudero::APresenter,
                               public Platform::Di::IDisposable,
                               public ::Ecs::Lootbox::ILootboxSelection {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable, ::Ecs::Lootbox::ILootboxSelection>;

    ~BurglarPresenter() override;

    Dudero::MutableProperty<BurglarLootboxes> Lootboxes;
    Dudero::MutableProperty<LootboxEntity*> SelectedLootbox;
    Dudero::MutableProperty<std::int32_t> SelectedIndex;
    Dudero::MutableProperty<bool> IsActive;

    void Dispose() override { APresenter::Dispose(); }
    void SelectIndex(std::int32_t index) override { SelectedIndex.Value(index); }
    // The selected position again, so the panel redraws the selected slot.
    void RefreshSelection() override { SelectedIndex.Fire(); }

protected:
    void OnDispose() override;
};

// What BurglarModel keeps.
struct BurglarModelNeeds {
    DuderoContext& _dudero;
    const ::Ui::Styles::StyleConfig& _style;
    BurglarPresenter& _presenter;
    IBurglarFsm& _fsm;
};

class BurglarModel final : private Platform::Di::Keeps<BurglarModelNeeds> {
public:
    using Keeps::Keeps;

    // Pairs the case cells, in the order they were made, with the slots.
    void OnLootboxesChanged(const BurglarLootboxes& lootboxes);
    // Only the slot is Selected; the cells are redrawn and the panel enters the slot's state.
    void OnSelectedLootboxChanged(LootboxEntity* const& lootbox);
    // A position past the slots selects nothing new.
    void OnSelectedIndexChanged(const std::int32_t& index);
    void Execute();
};

} // namespace Ui::Inventory
