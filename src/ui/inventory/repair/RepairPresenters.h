#pragma once

#include "core/ids/InstanceId.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"

#include <string>
#include <vector>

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

// The least of the inventory's item context menu until its screen comes: the event that closes it.
class OrganizerContextMenuPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<> Close;

    void Dispose() override { Close.Dispose(); }
};

} // namespace Ui::Repair
