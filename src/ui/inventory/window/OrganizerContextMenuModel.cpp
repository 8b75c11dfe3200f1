/*
 * Drives the item context menu from the presenter's shared state, above all CurrentItem, which
 * holds an id and not a pointer. OnSelect stores the id and its container and fills the view;
 * OnChangeCurrentItem turns the id into the flags that the panel's consumable and upgrade buttons
 * follow. Button actions look the item up anew through CurrentOrDeselect, then hand it to the
 * facade or a processor, or open another window. Those that finish with the item go through
 * OnClose.
 */
#include "ui/inventory/window/OrganizerContextMenuModel.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/use/IItemUseFacade.h"
#include "items/use/repair/RepairProcessor.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityIndex.h"
#include "services/analytics/IAnalytics.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/framework/windows/WindowLookup.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/shared/ViewRecords.h"
#include "ui/inventory/dropboxes/DropboxWindow.h"
#include "ui/inventory/dropboxes/keys/DropboxId.h"
#include "ui/inventory/keys/ParameterListBehaviour.h"
#include "ui/inventory/parameters/ItemsBonusSetProcessor.h"
#include "ui/inventory/parameters/ItemsParameterListProcessor.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "ui/inventory/repair/RepairWindow.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"
#include "world/stations/craft/BlueprintOpenedNotice.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <vector>

namespace Ui::Organizers {

namespace {

using Tarvesk::Windows::EOpenWindowType;
using Zelk::Storekeeper::EItemType;
using Zelk::Storekeeper::ItemInstanceId;

bool IsKind(const ItemsEntity& item, EItemType kind) { return item.hasItemType() && item.itemType().Value == kind; }

bool IsRepairKit(const ItemsEntity& item) {
    return item.hasModificationParameters() && item.modificationParameters().IsRepairKit();
}

// Every element below the element, children before their own children.
void Descendants(DuderoContext& context, const DuderoEntity& element, std::vector<DuderoEntity*>& out) {
    // The range from first to last is this element's own children. last is fixed before the
    // recursion appends deeper elements, and indices are used because those appends may reallocate
    // the vector. For a root with children a and b, where a holds c, the result is a, b, c.
    const std::size_t first = out.size();
    for (DuderoEntity* child : GetEntitiesWithParent(context, element.id().Value)) out.push_back(child);
    const std::size_t last = out.size();
    for (std::size_t i = first; i < last; ++i) Descendants(context, *out[i], out);
}

} // namespace

ItemsEntity* OrganizerContextMenuModel::Current() const {
    const ItemInstanceId& id = _presenter.CurrentItem.Value();
    if (id == ItemInstanceId::None()) return nullptr;
    return GetEntityWithItemInstanceId(_items, id);
}

ItemsEntity* OrganizerContextMenuModel::CurrentOrDeselect() {
    ItemsEntity* item = Current();
    // Null has two meanings here: with nothing selected the menu is left as it is, while an id
    // whose entity is gone runs OnDeselect, which hides the view and resets CurrentItem. Callers
    // only have to stop.
    if (item == nullptr && _presenter.CurrentItem.Value() != ItemInstanceId::None()) OnDeselect();
    return item;
}

void OrganizerContextMenuModel::OnSelect(ItemsEntity& item) {
    _flipper.Hide();
    _presenter.CurrentItem.Value(item.itemInstanceId().Value);
    _presenter.ContainerId.Value(item.hasContainerId() ? item.containerId().Id
                                                       : Zelk::Storekeeper::ContainerId::None());
    FillView(item);
}

void OrganizerContextMenuModel::FillView(ItemsEntity& item) {
    OrganizerContextMenuPanelView* view = _presenter.View;
    if (view == nullptr) return;
    if (Platform::Ui::Image* icon = view->Icon.Get())
        icon->SetSprite(item.hasIconSprite() ? item.iconSprite().Value.lock() : nullptr);
    const std::string domain = item.hasIconId() ? item.iconId().Value : std::string();
    if (auto* header = view->Header.Get()) header->SetKey(domain, "Name");
    if (auto* description = view->Description.Get()) description->SetKey(domain, "Description");

    // Back to a blank menu first: one view serves item after item, and the branches below don't
    // set every part. Without this the last item's label would stay.
    view->SetRepair(false);
    view->SetDisassembly(false);
    view->SetErase(false);
    view->SetLearn(false, false);
    view->SetOpen(false);
    view->SetPutToInventory(false);
    view->HideLabel();

    const bool equipped = _facade.IsEquipped(item);
    const bool canUnequip = _facade.CanUnequip();
    view->IsEquipped(equipped);
    // Each later notice replaces the earlier: only the last one shows.
    if (_facade.NonSeparable(item)) view->SetLabel(CantDisassemblyLabel);

    // Equippable items show neither Ok nor Use. Equip needs an item that is neither equipped nor
    // broken. An equipped item that can't be unequipped shows neither Equip nor Unequip, and
    // NoSpaceLabel takes the place of CantDisassemblyLabel if that was set.
    if (_facade.IsEquippable(item)) {
        view->SetOk(false);
        view->SetUsable(false);
        view->SetEquip(!equipped && !item.isBroken());
        view->SetUnequip(equipped && canUnequip);
        view->SetDisassembly(_facade.IsDismantable(item));
        view->SetRepair(_facade.IsRepairable(item));
        if (equipped && !canUnequip) view->SetLabel(NoSpaceLabel);
    } else {
        const bool usable = _facade.IsUsable(item);
        const bool repairKit = IsRepairKit(item);
        const bool anyToRepair = _repair.HasAnyToRepair();
        const bool open = IsKind(item, EItemType::DrawingTube) || IsKind(item, EItemType::Dropbox);
        const bool drawing = IsKind(item, EItemType::Drawing);
        const bool learned = drawing && _drawings.IsDrawingLearned(item.itemId().Id);
        view->SetEquip(false);
        view->SetUnequip(false);
        view->SetDisassembly(false);
        view->SetRepair(false);
        const auto [petItem, petPresent] = _facade.IsPetItemAndPetOnSameLocation(item);
        // Ok shows only when none of the other cases applies. A repair kit with nothing to repair
        // gets neither Ok nor Use, just NoItemsToRepairLabel; a pet item without its pet on the
        // same location gets NeedPetLabel, which is set last and so wins.
        view->SetOk(!repairKit && !petItem && !usable && !open && !drawing);
        view->SetUsable(usable && (!repairKit || anyToRepair));
        if (repairKit && !anyToRepair) view->SetLabel(NoItemsToRepairLabel);
        if (petItem && !petPresent) view->SetLabel(NeedPetLabel);
        view->SetOpen(open);
        view->SetErase(drawing);
        view->SetLearn(drawing, learned);
    }

    view->SetDestructable(_facade.IsDestructible(item));
    view->SetSplitable(_facade.IsSplitable(item));
    view->SetRecipe(false);

    if (auto* stars = view->Stars.Get()) stars->SetActiveCount(item.hasLevel() ? item.level().Value : 0);
    if (auto* parameters = view->Parameters.Get())
        _parameters.Process(*parameters, item, view->AmmoContainer.Get(), view->AmmoLabel.Get());
    view->SetActive(true);
    if (auto* bonusSet = view->BonusSetPanelView.Get()) _bonusSet.SetBonusSet(*bonusSet, item);
}

void OrganizerContextMenuModel::OnChangeCurrentItem(const ItemInstanceId& id) {
    if (DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, _presenter.PanelName.Value())) {
        if (id == ItemInstanceId::None()) {
            if (element->hasItemId()) element->RemoveItemId();
        } else {
            element->ReplaceItemId(id.Target);
        }
    }
    if (id == ItemInstanceId::None()) return;
    ItemsEntity* item = GetEntityWithItemInstanceId(_items, id);
    if (item == nullptr) return;
    // For an item of another kind all three flags are false and the panel hides both consumable
    // buttons and the notice. An owned consumable that can't be unequipped gives
    // CanEquipConsumable false, Equipped true and CanUnequip false, and the panel shows the notice
    // instead of a button.
    const bool consumable = IsKind(*item, EItemType::Consumable);
    const bool owned = item->hasOwner();
    _presenter.CanEquipConsumable.Value(consumable && !owned && _facade.IsUsable(*item));
    _presenter.Equipped.Value(consumable && owned);
    _presenter.CanUnequip.Value(consumable && _facade.CanUnequip());

    // With no blueprint, or one that isn't upgradable, the upgrade button is hidden. A broken item
    // with an upgradable blueprint gets Upgradable true and CanUpgrade false: the button is there
    // but grey.
    const ::Blueprints::BlueprintRef blueprint = _blueprints.Get(item->itemId().Id);
    if (blueprint != nullptr && blueprint->IsUpgradable()) {
        _presenter.Upgradable.Value(true);
        // A level the blueprint does not list cannot go up.
        _presenter.CanUpgrade.Value(!item->isBroken() && blueprint->CanUpgrade2(item->itemId().Id));
    } else {
        _presenter.Upgradable.Value(false);
        _presenter.CanUpgrade.Value(false);
    }
}

void OrganizerContextMenuModel::OnChangePanelName(const std::string& name) {
    // Runs through the panel's subscription to PanelName, after the element itself was renamed, so
    // Find is given the new name. While the old name is still empty, the new one is only recorded.
    const std::string old = _presenter.OldPanelName.Value();
    if (!old.empty() && old != name) {
        if (DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, name)) {
            std::vector<DuderoEntity*> children;
            Descendants(_dudero, *element, children);
            for (DuderoEntity* child : children) {
                std::string renamed = child->name().Value;
                // Only the first occurrence is swapped, and a child without the old name is left
                // alone. With old A.Menu and new B.Menu, A.Menu.Row.Icon becomes B.Menu.Row.Icon.
                if (const std::size_t at = renamed.find(old); at != std::string::npos) {
                    renamed.replace(at, old.size(), name);
                    child->ReplaceName(renamed);
                }
            }
        }
    }
    _presenter.OldPanelName.Value(name);
}

void OrganizerContextMenuModel::ClearSelection() {
    if (ItemsEntity* item = Current()) item->isSelected(false);
    // The item may be gone by now, used up by the action that led here; its container is found by
    // the id OnSelect stored and is flagged either way.
    if (StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, _presenter.ContainerId.Value()))
        container->isChanged(true);
}

void OrganizerContextMenuModel::OnClose() {
    // Unlike OnDeselect, this leaves the view and the flipper alone, and a repeated call does
    // nothing. ClearSelection reads CurrentItem to find the item, so it has to run before the
    // reset.
    if (_presenter.CurrentItem.Value() == ItemInstanceId::None()) return;
    ClearSelection();
    _presenter.CurrentItem.Value(ItemInstanceId::None());
}

void OrganizerContextMenuModel::OnDeselect() {
    // Runs in full even with nothing selected, because the panel calls it on each show to start
    // with the menu hidden.
    _flipper.Show();
    if (_presenter.CurrentItem.Value() != ItemInstanceId::None()) ClearSelection();
    _presenter.CurrentItem.Value(ItemInstanceId::None());
    if (OrganizerContextMenuPanelView* view = _presenter.View) view->SetActive(false);
}

void OrganizerContextMenuModel::OnUse() {
    ItemsEntity* item = CurrentOrDeselect();
    if (item == nullptr) return;
    // Asked again because the item may have changed since the menu was filled; if it is no longer
    // usable, the selection still ends. OnClose finds the item by id, so this pointer isn't
    // touched after the facade may have used the item up.
    if (_facade.IsUsable(*item)) _facade.OnUse(*item);
    OnClose();
}

void OrganizerContextMenuModel::OnEquip() {
    ItemsEntity* item = CurrentOrDeselect();
    if (item == nullptr) return;
    if (_facade.IsEquippable(*item)) _facade.Equip(*item);
    OnClose();
}

void OrganizerContextMenuModel::OnUnequip() {
    ItemsEntity* item = CurrentOrDeselect();
    if (item == nullptr) return;
    if (_facade.IsEquippable(*item)) _facade.Unequip(*item);
    OnClose();
}

void OrganizerContextMenuModel::OnEquipConsumable() {
    ItemsEntity* item = CurrentOrDeselect();
    // Another kind of item stops here and stays selected, whereas OnEquip ends the selection even
    // when it equips nothing.
    if (item == nullptr || !IsKind(*item, EItemType::Consumable)) return;
    _facade.Equip(*item);
    OnClose();
}

void OrganizerContextMenuModel::OnUnequipConsumable() {
    ItemsEntity* item = CurrentOrDeselect();
    if (item == nullptr || !IsKind(*item, EItemType::Consumable)) return;
    _facade.Unequip(*item);
    OnClose();
}

void OrganizerContextMenuModel::OnDestroy() {
    // The selection isn't cleared here, nor in OnSplit, OnRecipe and OnDismantle. If the item's
    // entity goes, the next action finds none and CurrentOrDeselect lets the menu go.
    if (ItemsEntity* item = CurrentOrDeselect()) _facade.Destroy(*item);
}

void OrganizerContextMenuModel::OnSplit() {
    ItemsEntity* item = CurrentOrDeselect();
    if (item != nullptr && _facade.IsSplitable(*item)) _facade.Split(*item);
}

void OrganizerContextMenuModel::OnRecipe() {
    ItemsEntity* item = CurrentOrDeselect();
    if (item != nullptr && _facade.HasRecipe(*item)) _facade.OpenRecipe(*item);
}

void OrganizerContextMenuModel::OnRepair() {
    ItemsEntity* item = CurrentOrDeselect();
    if (item == nullptr) return;
    const ItemInstanceId id = item->itemInstanceId().Value;
    const Zelk::Storekeeper::ItemId kit = _repair.FindKit(id);
    // No kit at all to repair it with: there is nothing the repair window could do.
    if (kit == Zelk::Storekeeper::ItemId()) return;
    _opener.OpenWindow<::Ui::Repair::RepairWindow, ::Ui::Repair::RepairWindowArgument>({kit, id},
                                                                                       EOpenWindowType::Default);
    // Goes through the presenter's event, which the panel binds to OnClose, rather than calling
    // OnClose directly.
    _presenter.Close.Fire();
}

void OrganizerContextMenuModel::OnDismantle() {
    if (ItemsEntity* item = CurrentOrDeselect()) _facade.Dismantle(*item);
}

void OrganizerContextMenuModel::OnErase() {
    ItemsEntity* item = CurrentOrDeselect();
    if (item == nullptr || !IsKind(*item, EItemType::Drawing)) return;
    // The selection ends only when the popup runs this callback. It captures this, so the model
    // has to be alive at that moment.
    _drawings.ShowEraseDrawingPopup(*item, [this] { OnClose(); });
}

void OrganizerContextMenuModel::OnLearn() {
    ItemsEntity* item = CurrentOrDeselect();
    if (item == nullptr || !IsKind(*item, EItemType::Drawing)) return;
    // Taken first: learning uses the item up.
    const Zelk::Storekeeper::ItemId drawing = item->itemId().Id;
    _drawings.LearnDrawing(*item);
    for (::Blueprints::IBlueprintOpenedNotice* notice : _container.ResolveAll<::Blueprints::IBlueprintOpenedNotice>())
        notice->Open(drawing);
    OnClose();
}

void OrganizerContextMenuModel::OnOpen() {
    ItemsEntity* item = CurrentOrDeselect();
    if (item == nullptr) return;
    if (IsKind(*item, EItemType::Dropbox)) {
        _analytics.StoreValue(LootBoxFunnelKey, std::string(LootBoxFunnelValue));
        _opener.OpenWindow<::Ui::Dropboxes::DropboxWindow, Ui::Dropboxes::DropboxId>(
            Ui::Dropboxes::DropboxId(item->itemId().Id.Value()), EOpenWindowType::Default);
    } else if (IsKind(*item, EItemType::DrawingTube)) {
        Tarvesk::Windows::IWindow* window = Tarvesk::Windows::FindWindowNamed(_container, DrawingWindowName);
        // With no window of that name the tube stays selected. Otherwise the window is handed the
        // entity pointer first, and only then is the selection cleared.
        if (window == nullptr) return;
        _opener.OpenWindow(Ui::WindowTypeKey::OfObject(*window),
                           Tarvesk::Windows::WindowArgument::Of<ItemsEntity*>(item), EOpenWindowType::Default);
        OnClose();
    }
}

void OrganizerContextMenuModel::OnUpgrade() {
    ItemsEntity* item = CurrentOrDeselect();
    if (item == nullptr) return;
    Tarvesk::Windows::IWindow* window = Tarvesk::Windows::FindWindowNamed(_container, UpgradeItemWindowName);
    if (window == nullptr) return;
    // The item stays selected after this, unlike a drawing tube in OnOpen.
    _opener.OpenWindow(Ui::WindowTypeKey::OfObject(*window), Tarvesk::Windows::WindowArgument::Of<ItemsEntity*>(item),
                       EOpenWindowType::Default);
}

} // namespace Ui::Organizers
