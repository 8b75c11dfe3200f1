/*
 * Mirrors the item in the player's quick slot on a HUD button and uses it on a tap. A refresh
 * event makes the model read the slot and write the presenter's properties, whose listeners then
 * update the button's child elements. A tap travels through the presenter to the model, which
 * checks the item, uses it and looks at the slot again. The panel's drawing listeners are attached
 * while binding and detached once in Dispose.
 */
#include "ui/hud/panels/QuickUsePanel.h"

#include "character/entities/UmpireContextExtension.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/inventory/PlayerInventoryInteraction.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/hud/HudPanels.h"
#include "ui/hud/feed/HudPresenters.h"

#include <utility>

namespace Ui::Hud {

// Looks up the player and the slot afresh on every call and keeps nothing. OnUse depends on this
// when it asks a second time, after the use.
ItemsEntity* QuickUsePanelModel::GetEquippedItem() const {
    const UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr || !player->hasId()) return nullptr;
    return _equipment.GetEquippedQuickSlot(player->id().Value);
}

void QuickUsePanelModel::OnRefresh() {
    const ItemsEntity* item = GetEquippedItem();
    _presenter.Equipped.Value(item != nullptr);
    if (item == nullptr) return;
    _presenter.ItemIcon.Value(item->hasIconId() ? item->iconId().Value : std::string());
    // An item without a quantity counts as one, so the button reads "1"; a stack of 5 reads "5".
    _presenter.ItemCount.Value(item->hasQuantity() ? item->quantity().Value : 1);
}

void QuickUsePanelModel::OnUse() {
    ItemsEntity* item = GetEquippedItem();
    // Each component read further down is checked first; a tap on an empty slot or on something
    // not consumable does nothing.
    if (item == nullptr || !item->hasConsumable() || !item->hasItemInstanceId()) return;
    const UmpireEntity* player = _umpire.playerEntity();
    // Stopping here leaves both the item and the usage statistic untouched.
    if (player == nullptr || !Ecs::Umpire::UmpireContextExtension::HasBenefit(*player, *item)) return;
    // Copied: the use may end the item and its entity with it.
    const Zelk::Storekeeper::ItemInstanceId instance = item->itemInstanceId().Value;
    _interaction.UseItem(instance);
    _statistics.IncrementValue("QuickSlot.Used", 1);
    // A stack that remains shows its new count when the item change refreshes the button.
    if (GetEquippedItem() == nullptr) _presenter.Equipped.Value(false);
}

// Covers a panel that was not disposed earlier; after an earlier Dispose the _subscribed flag
// makes this call do nothing. Otherwise the presenter must still be alive here, since Dispose
// reads it.
QuickUsePanel::~QuickUsePanel() { Dispose(); }

// Read on every refresh of the panel, which a fight makes often: the element's own name, not a copy.
const std::string& QuickUsePanel::ElementName() const {
    // The method returns a reference, so the case without an element needs a string that outlives
    // the call.
    static const std::string none;
    const DuderoEntity* element = UiElement();
    return element != nullptr ? element->name().Value : none;
}

DuderoEntity* QuickUsePanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    // Comes after the base build because the refresh draws into the panel's own children. It also
    // runs when the panel already exists, so a slot that changed in the meantime is shown.
    _presenter.OnRefresh.Fire();
    return element;
}

void QuickUsePanel::BindViews(DuderoContext& context) {
    _context = &context;
    if (DuderoEntity* button = HudElements::Child(context, ElementName(), "UseButton")) {
        Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(*button,
                                                                [this](DuderoEntity&) { _presenter.OnUse.Fire(); });
    }
    // The three drawing listeners are bound as member functions, not lambdas, so that Dispose can
    // form the same delegates again to unsubscribe them.
    _presenter.ItemIcon.Subscribe(Dudero::Delegate<void(const std::string&)>::Bind<&QuickUsePanel::ShowIcon>(*this),
                                  false);
    _presenter.ItemCount.Subscribe(Dudero::Delegate<void(const std::int32_t&)>::Bind<&QuickUsePanel::ShowCount>(*this),
                                   false);
    _presenter.Equipped.Subscribe(Dudero::Delegate<void(const bool&)>::Bind<&QuickUsePanel::ShowEquipped>(*this),
                                  false);
    _subscribed = true;
}

void QuickUsePanel::BindModels() {
    // These two delegates point at the model, not at the panel, which is why Dispose leaves them
    // alone.
    _presenter.OnRefresh.Subscribe(Dudero::Delegate<void()>::Bind<&QuickUsePanelModel::OnRefresh>(_model));
    _presenter.OnUse.Subscribe(Dudero::Delegate<void()>::Bind<&QuickUsePanelModel::OnUse>(_model));
}

void QuickUsePanel::ShowIcon(const std::string& icon) {
    if (DuderoEntity* element = HudElements::Child(*_context, ElementName(), "ItemIcon")) element->ReplaceIconId(icon);
}

void QuickUsePanel::ShowCount(const std::int32_t& count) {
    // The count is the label of the button itself; "CounterFrame" is just shown or hidden.
    HudElements::SetLabel(*_context, ElementName(), "UseButton", std::to_string(count));
}

void QuickUsePanel::ShowEquipped(const bool& equipped) {
    const std::string& name = ElementName();
    // The frame and icon follow the flag and the placeholder takes its opposite: with true the
    // first two show and the placeholder hides, with false the reverse.
    for (const char* child : {"CounterFrame", "ItemIcon"}) {
        if (DuderoEntity* element = HudElements::Child(*_context, name, child)) element->isVisible(equipped);
    }
    if (DuderoEntity* placeholder = HudElements::Child(*_context, name, "PlaceholderIcon"))
        placeholder->isVisible(!equipped);
}

void QuickUsePanel::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    // A presenter disposed first has let every listener go already.
    if (_presenter.ItemIcon.ListenerCount() > 0)
        _presenter.ItemIcon.Unsubscribe(
            Dudero::Delegate<void(const std::string&)>::Bind<&QuickUsePanel::ShowIcon>(*this));
    if (_presenter.ItemCount.ListenerCount() > 0)
        _presenter.ItemCount.Unsubscribe(
            Dudero::Delegate<void(const std::int32_t&)>::Bind<&QuickUsePanel::ShowCount>(*this));
    if (_presenter.Equipped.ListenerCount() > 0)
        _presenter.Equipped.Unsubscribe(Dudero::Delegate<void(const bool&)>::Bind<&QuickUsePanel::ShowEquipped>(*this));
}

} // namespace Ui::Hud
