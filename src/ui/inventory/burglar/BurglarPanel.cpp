/*
 * Wires the panel's elements to the presenter and to the crate operations. BindViews subscribes
 * the model to the presenter before it puts in the first values, so the model is already listening
 * when the crates and the first selection arrive. A tap on a case cell only changes the selected
 * index, while a tap on a button acts on the crate selected at that moment. Tick runs the model
 * while the panel is shown.
 */
#include "ui/inventory/burglar/BurglarPanel.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/inventory/burglar/BurglarLootboxActions.h"
#include "ui/inventory/burglar/BurglarPresenter.h"

#include <utility>

namespace Ui::Inventory {

using ::Ecs::Duderos::DuderoContextExtensions;
using ::Zelk::Extensions::StringExtensions::FormatFrom;

// Covers an owner that did not call Dispose; after an earlier call the flag makes this one return
// at once.
BurglarPanel::~BurglarPanel() { Dispose(); }

void BurglarPanel::Dispose() {
    if (_disposed) return;
    // The tap handlers and Tick test this flag, so from here on they return without touching the
    // presenter or the model.
    _disposed = true;
    _disposables.Dispose();
}

DuderoEntity* BurglarPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) {
        // The index keeps its value; firing it makes the model handle the selection again for the
        // reopened panel.
        _presenter.SelectedIndex.Fire();
        return built;
    }
    return APanelBuilder::BuildHierarchy(context, parent);
}

// Turns a missing element into an exception, so a template without one of the cells or buttons
// fails while the panel is bound and not at the first tap.
DuderoEntity& BurglarPanel::Required(DuderoContext& context, const std::string& name) const {
    DuderoEntity* element = DuderoContextExtensions::Find(context, name);
    if (element == nullptr) throw Platform::Exception("[BurglarPanel] The panel has no element \"" + name + "\"");
    return *element;
}

// The button name brings its own leading dot: ".BuyButton" is looked up as
// "Root.Burglar.Panel.BuyButton".
void BurglarPanel::OnTap(DuderoContext& context, std::string_view button, std::function<void(LootboxEntity&)> action) {
    DuderoEntity& element = Required(context, std::string(Burglar) + std::string(button));
    DuderoContextExtensions::SubscribeOnClick(element, [this, action = std::move(action)](DuderoEntity&) {
        if (_disposed) return;
        // The selection is read when the tap comes, not when the handler is bound; with no crate
        // selected the tap is dropped.
        if (LootboxEntity* selected = _presenter.SelectedLootbox.Value()) action(*selected);
    });
}

void BurglarPanel::BindViews(DuderoContext& context) {
    using Dudero::Delegate;
    _presenter.Lootboxes.Subscribe(
        Delegate<void(const BurglarLootboxes&)>::Bind<&BurglarModel::OnLootboxesChanged>(_model), false);
    _presenter.SelectedLootbox.Subscribe(
        Delegate<void(LootboxEntity* const&)>::Bind<&BurglarModel::OnSelectedLootboxChanged>(_model), false);
    _presenter.SelectedIndex.Subscribe(
        Delegate<void(const std::int32_t&)>::Bind<&BurglarModel::OnSelectedIndexChanged>(_model), false);

    // Cell 2 is looked up as "Root.Burglar.Panel.CaseCell.2". The handler captures i by value, so
    // each cell keeps its own index after the loop has moved on.
    for (std::int32_t i = 0; i < CaseCells; ++i) {
        DuderoEntity& cell = Required(context, FormatFrom(CaseCellFormat, Burglar, i));
        DuderoContextExtensions::SubscribeOnClick(cell, [this, i](DuderoEntity&) {
            if (!_disposed) _presenter.SelectedIndex.Value(i);
        });
    }

    OnTap(context, ".BuyButton", [this](LootboxEntity& slot) { BurglarLootboxActions::BuyOpen(_purchaser, slot); });
    OnTap(context, ".FreeOpenButton", [](LootboxEntity& slot) { BurglarLootboxActions::BuyFree(slot); });
    OnTap(context, ".AdButton",
          [this](LootboxEntity& slot) { BurglarLootboxActions::DecreaseTimer(_purchaser, slot); });
    OnTap(context, ".StartOpeningButton",
          [this](LootboxEntity& slot) { BurglarLootboxActions::StartOpening(_opener, slot); });
    OnTap(context, ".QueueIsFullButton", [this](LootboxEntity&) { BurglarLootboxActions::OpenQueued(_opener); });
    OnTap(context, ".OpeningButton", [this](LootboxEntity& slot) { BurglarLootboxActions::Open(_opener, slot); });
    OnTap(context, ".GetItemButton", [this](LootboxEntity& slot) { BurglarLootboxActions::GetItems(_claimer, slot); });

    BurglarLootboxes slots = _lootbox.Context().GetEntities();
    // The first crate is taken before the list is moved into the presenter; with no crates, null
    // becomes the selection.
    LootboxEntity* first = slots.empty() ? nullptr : slots.front();
    _presenter.Lootboxes.Value(std::move(slots));
    _presenter.SelectedLootbox.Value(first);
}

void BurglarPanel::Tick() {
    if (_disposed) return;
    DuderoEntity* element = UiElement();
    // IsActive is cleared when hiding begins, so the model stops then even if the element itself
    // is still active.
    if (element == nullptr || !element->isActive() || !_presenter.IsActive.Value()) return;
    _model.Execute();
}

void BurglarPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    _presenter.IsActive.Value(true);
}

void BurglarPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _presenter.IsActive.Value(false);
}

} // namespace Ui::Inventory
