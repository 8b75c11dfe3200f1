#pragma once

// The Base world of the campfire and the first meal: the HUD organizer's buttons (the Building button
// hidden, as a new game has it), the inventory window's and the item menu's presenters, what the
// player holds (counted by kind, additions recorded), the dialogue records and the scene's item and
// building contexts.

#include "BaseWorld.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "ui/inventory/window/InventoryPanel.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Tests::TutorialBase {

using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// What the player carries and the base's chests hold, counted by kind; every addition is recorded
// and held from then on. Room runs out after `room` additions.
class Pantry final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override {
        if (room <= 0) return {item, quantity};
        --room;
        added.push_back(item.Value() + " x" + std::to_string(quantity));
        counts[item.Value()] += quantity;
        return {item, 0};
    }
    void Remove(const ItemId& item, std::int32_t quantity) override { counts[item.Value()] -= quantity; }
    std::int32_t Count(const ItemId& item) override {
        const auto found = counts.find(item.Value());
        return found != counts.end() ? found->second : 0;
    }
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return room > 0; }
    ItemInstanceId Find(const ItemId&) override { return ItemInstanceId::None(); }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }

    std::map<std::string, std::int32_t> counts;
    std::vector<std::string> added;
    std::int32_t room = 10;
};

struct CampfireWorld : BaseWorld {
    inline static const std::string InventoryPanel = "Root.Inventory.Panel";
    inline static const std::string ItemMenu = "Root.Inventory.ContextMenu";
    inline static const std::string EquipArea = "Root.Inventory.ContextMenu.EquipContainer";

    CampfireWorld() {
        Ui::Hud::OrganizerButtonElements buttons;
        using Ecs::Shared::EHudOrganizerButton;
        buttons.Insert(EHudOrganizerButton::Inventory, Ui::Hud::OrganizerButtonElement{});
        Ui::Hud::OrganizerButtonElement building{};
        building.Visible = false;
        buttons.Insert(EHudOrganizerButton::Building, building);
        organizer.Buttons.SetValueWithoutNotify(std::move(buttons));
    }

    DuderoEntity* Find(const std::string& name) { return Ecs::Duderos::DuderoContextExtensions::Find(dudero, name); }
    bool BuildingButtonVisible() {
        const Ui::Hud::OrganizerButtonElement* element =
            organizer.Buttons.Value().Find(Ecs::Shared::EHudOrganizerButton::Building);
        return element != nullptr && element->Visible;
    }

    // The player has eaten grilled meat, as using it counts.
    void Eat() { statistics.IncrementValue("Item.Use.Food.GrilledMeat", 1.0); }

    // The inventory window open with the item menu on screen, its equip area shown, showing the item
    // ("" shows none).
    void OpenItemMenu(const std::string& item) {
        inventoryPanel.PanelName.Value(InventoryPanel);
        contextMenu.PanelName.Value(ItemMenu);
        Element(InventoryPanel);
        Element(ItemMenu);
        Element(EquipArea).isVisible(true);
        Show(item);
    }
    void Show(const std::string& item) {
        contextMenu.CurrentItem.Value(item.empty() ? ItemInstanceId::None()
                                                   : ItemInstanceId(ItemId(item), ++_nextItem));
    }
    bool EquipAreaVisible() {
        const DuderoEntity* area = Find(EquipArea);
        return area != nullptr && area->isVisible();
    }

    bool Unbreakable(const std::string& item) {
        return Ecs::Storekeeper::ItemsContextExtension::HasInUnbreakableItems(items, ItemId(item));
    }
    bool BlockedUse(const std::string& item) {
        return Ecs::Storekeeper::ItemsContextExtension::HasInBlockedUseItems(items, ItemId(item));
    }

    ItemsContext& items = contexts.items();
    BuildingContext& buildings = contexts.building();
    Pantry pantry;
    Ui::Hud::OrganizerHudPanelPresenter organizer;
    Ui::Organizers::InventoryPresenter inventoryPanel;
    Ui::Repair::OrganizerContextMenuPresenter contextMenu;
    Dialogs::DialogsDatabase dialogs;

private:
    std::int32_t _nextItem = 0;
};

} // namespace Tests::TutorialBase
