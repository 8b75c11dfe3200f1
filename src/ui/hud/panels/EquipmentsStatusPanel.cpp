/*
 * Turns a changed item into the state of one equipment slot and paints that slot's marker. The
 * model derives a key from the item's kind, asks the equipment provider what the player has in
 * that slot now, and writes the presenter's Durability and Equipped tables under the key. The
 * panel's listeners use the same key as the name of the child element, so tables and template must
 * agree on it. Visibility follows Equipped, while the colour is read from Durability through the
 * view's gradient.
 */
#include "ui/hud/panels/EquipmentsStatusPanel.h"

#include "combat/keys/EWeaponType.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/durability/WearServices.h"
#include "items/storekeeper/Clothes/ECloth.h"
#include "platform/core/Exception.h"
#include "ui/hud/HudPanels.h"
#include "ui/hud/feed/HudPresenters.h"

#include <string>

namespace Ui::Hud {

namespace {

// Appended to the name of the cloth or weapon type: a type named "Head" would give the key
// "HeadDurability", which is also the marker's name in the template.
constexpr const char* KeySuffix = "Durability";

// The share of durability left; none of a maximum of 0 or less, which would reach the gradient as
// an infinity or NaN. An item that does not wear is whole.
float Share(const ItemsEntity& item) {
    if (!item.hasDurability()) return 1.0f;
    const float maximum = item.durability().Max;
    // A Value of 30 with a Max of 120 gives 0.25.
    return maximum > 0.0f ? item.durability().Value / maximum : 0.0f;
}

} // namespace

// The item passed in merely picks the slot. The share is taken from whatever is equipped there at
// this moment, so an item just taken off leads to an unequipped slot or to its replacement's
// durability.
void EquipmentsStatusPanelModel::OnRefresh(ItemsEntity* const& item) {
    if (item == nullptr) return;
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) return;
    const InstanceId agent = player->id().Value;

    // The slot's key first, so that a kind without a slot here asks the provider nothing.
    std::string key;
    // Starting values: a branch that makes a key sets its own variable first. A weapon still at
    // None is what selects the cloth lookup further down.
    Ecs::Shared::ECloth cloth = Ecs::Shared::ECloth::Head;
    Ecs::Shared::EWeaponType weapon = Ecs::Shared::EWeaponType::None;
    // Cloth is tested before weapon, so an item with both counts as cloth. A cloth component with
    // a null Item falls through to the later tests.
    if (item->hasCloth() && item->cloth().Item != nullptr) {
        cloth = item->cloth().Item->Type();
        key = Ecs::Shared::ToString(cloth) + KeySuffix;
    } else if (item->hasWeapon()) {
        // A weapon without a type component is treated like type None and makes no key.
        weapon = item->hasWeaponType() ? item->weaponType().Type : Ecs::Shared::EWeaponType::None;
        if (weapon != Ecs::Shared::EWeaponType::None) key = Ecs::Shared::ToString(weapon) + KeySuffix;
    } else if (!item->hasConsumable()) {
        // Reached by an item that passes as neither cloth, weapon nor consumable. The ids go into
        // the message, and stay blank when the item has no instance id.
        const std::string instance = item->hasItemInstanceId() ? item->itemInstanceId().Value.ToString() : "";
        const std::string id = item->hasItemInstanceId() ? item->itemInstanceId().Value.Target.ToString() : "";
        throw Platform::Exception("Unknown item! [" + instance + "]" + id);
    }
    // The presenter's table decides which kinds have a slot. Durability alone is tested although
    // Equipped is written under the same key, so the two tables are expected to share their keys.
    if (!_presenter.Durability.Contains(key)) return;

    ItemsEntity* equipped = weapon != Ecs::Shared::EWeaponType::None ? _equipment.GetEquippedWeapon(agent, weapon)
                                                                     : _equipment.GetEquippedCloth(agent, cloth);
    // An emptied slot keeps its last share in the table; ShowEquipped hides its marker without
    // colouring it.
    if (equipped != nullptr) _presenter.Durability.Set(key, Share(*equipped));
    _presenter.Equipped.Set(key, equipped != nullptr);
}

EquipmentsStatusPanel::~EquipmentsStatusPanel() { Dispose(); }

DuderoEntity* EquipmentsStatusPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The name alone is not enough: if the element has gone since, UiElement gives null and the
    // panel is built anew.
    if (!_name.empty()) {
        if (DuderoEntity* built = UiElement()) return built;
    }
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    _name = element->name().Value;
    return element;
}

void EquipmentsStatusPanel::BindViews(DuderoContext& context) {
    _context = &context;
    // Needed already here, because ShowEquipped at the end of this method finds the markers by
    // _name, and BuildHierarchy sets it only after the base build has returned.
    if (const DuderoEntity* element = UiElement()) _name = element->name().Value;
    using Flags = Dudero::Delegate<void(const EquipmentsStatusPanelPresenter::EquippedSlots&)>;
    using Shares = Dudero::Delegate<void(const EquipmentsStatusPanelPresenter::DurabilitySlots&)>;
    _presenter.Durability.Subscribe(Shares::Bind<&EquipmentsStatusPanel::ShowDurability>(*this), false);
    _presenter.Equipped.Subscribe(Flags::Bind<&EquipmentsStatusPanel::ShowEquipped>(*this), false);
    _subscribed = true;
    // The markers start as the slots are, hidden until something is equipped; nobody else is called.
    ShowEquipped(_presenter.Equipped.Value());
}

void EquipmentsStatusPanel::BindModels() {
    _presenter.OnRefresh.Subscribe(
        Dudero::Delegate<void(ItemsEntity* const&)>::Bind<&EquipmentsStatusPanelModel::OnRefresh>(_model));
}

// Reads the share from the presenter by key, so both listeners colour alike. Without a view or a
// share the marker keeps the colour it had.
void EquipmentsStatusPanel::Colour(DuderoEntity& marker, const std::string& key) {
    const auto* view = GetView<EquipmentsStatusPanelView>();
    const float* share = _presenter.Durability.Find(key);
    if (view == nullptr || share == nullptr) return;
    marker.ReplaceColor(view->Amount.Evaluate(*share));
}

void EquipmentsStatusPanel::ShowEquipped(const EquipmentsStatusPanelPresenter::EquippedSlots& equipped) {
    if (_context == nullptr) return;
    for (const auto& [key, on] : equipped) {
        DuderoEntity* marker = HudElements::Child(*_context, _name, key);
        if (marker == nullptr) continue;
        marker->isVisible(on);
        if (on) Colour(*marker, key);
    }
}

// Leaves visibility alone, so a hidden marker is coloured as well. The entry supplies just the
// key; Colour fetches the share itself.
void EquipmentsStatusPanel::ShowDurability(const EquipmentsStatusPanelPresenter::DurabilitySlots& durability) {
    if (_context == nullptr) return;
    for (const auto& entry : durability) {
        if (DuderoEntity* marker = HudElements::Child(*_context, _name, entry.first)) Colour(*marker, entry.first);
    }
}

// Takes off the model's listener too, since BindModels of this panel put it there.
void EquipmentsStatusPanel::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    using Flags = Dudero::Delegate<void(const EquipmentsStatusPanelPresenter::EquippedSlots&)>;
    using Shares = Dudero::Delegate<void(const EquipmentsStatusPanelPresenter::DurabilitySlots&)>;
    // A presenter disposed first has let every listener go already.
    if (_presenter.Durability.ListenerCount() > 0)
        _presenter.Durability.Unsubscribe(Shares::Bind<&EquipmentsStatusPanel::ShowDurability>(*this));
    if (_presenter.Equipped.ListenerCount() > 0)
        _presenter.Equipped.Unsubscribe(Flags::Bind<&EquipmentsStatusPanel::ShowEquipped>(*this));
    if (_presenter.OnRefresh.ListenerCount() > 0)
        _presenter.OnRefresh.Unsubscribe(
            Dudero::Delegate<void(ItemsEntity* const&)>::Bind<&EquipmentsStatusPanelModel::OnRefresh>(_model));
    // From here on both Show methods return at once.
    _context = nullptr;
}

} // namespace Ui::Hud
