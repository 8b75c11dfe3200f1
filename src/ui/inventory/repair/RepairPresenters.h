#pragma once

#include "core/ids/InstanceId.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"

#include <string>
#include <vector>

namespace Ui::Organizers {
class OrganizerContextMenuPanelView;
}

namespace Ui::Repair {

// The repair window's list of items: what it lists, the three sections' elements and whether each
// holds an item, and which item is selected.
class ItemsRepairPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<std::vector<Zelk::Storekeeper::ItemInstanceId>> Items;
    Dudero::MutableProperty<InstanceId> EquippedItemsContainer{InstanceId::None()};
    Dudero::MutableProperty<InstanceId> PocketItemsContainer{InstanceId::None()};
    Dudero::MutableProperty<InstanceId> ChestItemsContainer{InstanceId::None()};
    Dudero::MutableProperty<Zelk::Storekeeper::ItemInstanceId> Selected{Zelk::Storekeeper::ItemInstanceId::None()};
    Dudero::MutableProperty<bool> IsItemsInEquipment;
    Dudero::MutableProperty<bool> IsItemsInPocket;
    // The chest's section.
    Dudero::MutableProperty<bool> IsItemsInContainers;
    Dudero::EventProperty<> OnClose;

    void Dispose() override {
        Items.Dispose();
        EquippedItemsContainer.Dispose();
        PocketItemsContainer.Dispose();
        ChestItemsContainer.Dispose();
        Selected.Dispose();
        IsItemsInEquipment.Dispose();
        IsItemsInPocket.Dispose();
        IsItemsInContainers.Dispose();
        OnClose.Dispose();
    }
};

// The repair window's description of the selected item and of the kit in use.
class DescriptionRepairPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<Zelk::Storekeeper::ItemId> Kit;
    Dudero::MutableProperty<Zelk::Storekeeper::ItemInstanceId> Item{Zelk::Storekeeper::ItemInstanceId::None()};
    Dudero::MutableProperty<std::string> ItemName;
    Dudero::MutableProperty<std::string> ItemDescription;
    Dudero::MutableProperty<std::string> ItemIcon;
    Dudero::MutableProperty<std::string> RepairKitIcon;
    Dudero::MutableProperty<std::string> RepairKitCount;
    Dudero::MutableProperty<std::string> RepairPower;
    Dudero::MutableProperty<bool> IsAmmo;
    Dudero::MutableProperty<std::string> AmmoType;
    Dudero::EventProperty<> OnClear;

    void Dispose() override {
        Kit.Dispose();
        Item.Dispose();
        ItemName.Dispose();
        ItemDescription.Dispose();
        ItemIcon.Dispose();
        RepairKitIcon.Dispose();
        RepairKitCount.Dispose();
        RepairPower.Dispose();
        IsAmmo.Dispose();
        AmmoType.Dispose();
        OnClear.Dispose();
    }
};

// The item context menu's state, shared by the organizer windows that show it: which item it shows
// and where its element stands, the quick-slot and upgrade state its buttons follow, and the events
// its element buttons fire. The repair window fires Close once it repaired.
class OrganizerContextMenuPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // The menu element's dotted name now, and before its last move.
    Dudero::MutableProperty<std::string> PanelName;
    Dudero::MutableProperty<std::string> OldPanelName;
    Dudero::MutableProperty<Zelk::Storekeeper::ItemInstanceId> CurrentItem{Zelk::Storekeeper::ItemInstanceId::None()};
    Dudero::MutableProperty<Zelk::Storekeeper::ContainerId> ContainerId{Zelk::Storekeeper::ContainerId::None()};
    Dudero::MutableProperty<bool> CanEquipConsumable;
    Dudero::MutableProperty<bool> Equipped;
    Dudero::MutableProperty<bool> CanUnequip;
    Dudero::MutableProperty<bool> Upgradable;
    Dudero::MutableProperty<bool> CanUpgrade;
    Dudero::EventProperty<> EquipConsumable;
    Dudero::EventProperty<> UnequipConsumable;
    Dudero::EventProperty<> Upgrade;
    Dudero::EventProperty<> Equip;
    Dudero::EventProperty<> Unequip;
    Dudero::EventProperty<> Close;
    // Published at the menu's first build; none before.
    ::Ui::Organizers::OrganizerContextMenuPanelView* View = nullptr;

    void Dispose() override {
        PanelName.Dispose();
        OldPanelName.Dispose();
        CurrentItem.Dispose();
        ContainerId.Dispose();
        CanEquipConsumable.Dispose();
        Equipped.Dispose();
        CanUnequip.Dispose();
        Upgradable.Dispose();
        CanUpgrade.Dispose();
        EquipConsumable.Dispose();
        UnequipConsumable.Dispose();
        Upgrade.Dispose();
        Equip.Dispose();
        Unequip.Dispose();
        Close.Dispose();
        View = nullptr;
    }
};

} // namespace Ui::Repair
