#pragma once

// What the item context menu does: filling it for the selected item, following the current item,
// and every action of its buttons.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"

#include <string>

namespace Blueprints {
class IBlueprintDatabase;
class IDrawingsLearnProcessor;
} // namespace Blueprints
namespace Ecs::Storekeeper {
class IItemUseFacade;
class RepairProcessor;
} // namespace Ecs::Storekeeper
namespace Platform::Di {
class Container;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Inventory {
class ItemsParameterListProcessor;
class OrganizerBonusSetPanel;
} // namespace Ui::Inventory
namespace Ui::Repair {
class OrganizerContextMenuPresenter;
}
namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ui::Organizers {

class ContextMenuFlipper;

// What OrganizerContextMenuModel keeps.
struct OrganizerContextMenuModelNeeds {
    ::Ui::Repair::OrganizerContextMenuPresenter& _presenter;
    DuderoContext& _dudero;
    ItemsContext& _items;
    StorekeeperContext& _storekeeper;
    Ecs::Storekeeper::IItemUseFacade& _facade;
    const ::Ui::Inventory::ItemsParameterListProcessor& _parameters;
    Tarvesk::Windows::IWindowOpener& _opener;
    ContextMenuFlipper& _flipper;
    Ecs::Storekeeper::RepairProcessor& _repair;
    ::Ui::Inventory::OrganizerBonusSetPanel& _bonusSet;
    ::Blueprints::IDrawingsLearnProcessor& _drawings;
    const ::Blueprints::IBlueprintDatabase& _blueprints;
    Zelk::Analytics::IAnalytics& _analytics;
    // Where the item-upgrade window is found by its name: it sits above this area.
    Platform::Di::Container& _container;
};

class OrganizerContextMenuModel final : private Platform::Di::Keeps<OrganizerContextMenuModelNeeds> {
public:
    using Keeps::Keeps;

    static constexpr const char* CantDisassemblyLabel = "Ui.Repair.CantDisassemblyLabel";
    static constexpr const char* NoSpaceLabel = "Ui.ResourceStation.NoSpace";
    static constexpr const char* NoItemsToRepairLabel = "Ui.Repair.NoItemsToRepair";
    static constexpr const char* NeedPetLabel = "Ui.Pet.NeedPet";
    static constexpr const char* LootBoxFunnelKey = "LootBoxFunnel.Show";
    static constexpr const char* LootBoxFunnelValue = "None";
    static constexpr const char* UpgradeItemWindowName = "UpgradeItem";
    // The tube's popup lives with the station screens, above this menu: found by its name.
    static constexpr const char* DrawingWindowName = "Drawing";

    void OnSelect(ItemsEntity& item);
    void OnDeselect();
    void OnChangeCurrentItem(const Zelk::Storekeeper::ItemInstanceId& id);
    // Children of the menu element take the new name in place of the old one.
    void OnChangePanelName(const std::string& name);

    void OnUse();
    void OnClose();
    void OnEquip();
    void OnUnequip();
    void OnDestroy();
    void OnSplit();
    void OnRecipe();
    void OnRepair();
    void OnDismantle();
    void OnEquipConsumable();
    void OnUnequipConsumable();
    void OnErase();
    void OnLearn();
    void OnOpen();
    void OnUpgrade();

    // The Items entity of CurrentItem; none for None or an item gone since.
    ItemsEntity* Current() const;

private:
    // An action on an item gone since it was selected only lets the menu go.
    ItemsEntity* CurrentOrDeselect();
    void FillView(ItemsEntity& item);
    void ClearSelection();
};

} // namespace Ui::Organizers
