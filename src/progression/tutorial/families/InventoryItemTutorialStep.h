#pragma once

// The step family that has the player pick an item in an inventory panel.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"

#include <string>

namespace Ecs::Storekeeper {
class IPlayerInventoryAndChest;
}
namespace Ui::Organizers {
class InventoryPresenter;
}
namespace Ui::Repair {
class OrganizerContextMenuPresenter;
}

namespace Ecs::Tutorial {

// What ASelectInventoryItemTutorialStep keeps.
struct ASelectInventoryItemTutorialStepNeeds {
    DuderoContext& _dudero;
    Storekeeper::IPlayerInventoryAndChest& _inventory;
    ::Ui::Organizers::InventoryPresenter& _inventoryPanel;
    ::Ui::Repair::OrganizerContextMenuPresenter& _contextMenu;
    ItemsContext& _items;
};

// Select an item in the inventory panel: the path runs to its cell, then to Window; the context
// menu showing the item passes, the panel closed or the item gone steps back.
class ASelectInventoryItemTutorialStep : public Ecs::Duderos::Tutorial::ITutorialStep,
                                         protected Platform::Di::Keeps<ASelectInventoryItemTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    virtual const Zelk::Storekeeper::ItemId& Item() const = 0;
    virtual const std::string& Window() const = 0;

    void Enter() override;
    void Exit() override;
    Ecs::Duderos::EPathProcessResult Execute() override;
};

} // namespace Ecs::Tutorial
