// The crate screens' context menu over the organizers, with the inventory's panel world it reads,
// wired apart from the panels so neither is one slow unit.

#include "CrateScreenImpl.h"

#include "ui/inventory/window/OrganizerContextMenuModel.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"

#include <memory>

namespace CrateScreens {

void CrateScreen::BindContextMenu() {
    auto& container = scene.container;
    _impl->inventory =
        std::make_unique<Support::Inventory::InventoryPanelWorld>(container, &world.items, &_impl->umpire);
    _impl->menu = std::make_unique<ContextMenuParts>(world, _impl->umpire);
    ContextMenuParts& menu = *_impl->menu;
    _impl->menuModel =
        std::make_unique<Ui::Organizers::OrganizerContextMenuModel>(Ui::Organizers::OrganizerContextMenuModelNeeds{
            menu.presenter, scene.dudero, world.items, world.storekeeper, menu.facade, menu.parameters, menu.opener,
            container.Resolve<Ui::Organizers::ContextMenuFlipper>(), menu.repair, menu.bonusSet, menu.drawings,
            menu.blueprints, menu.repairScene.analytics, container});
    container.BindInstance(menu.presenter);
    container.BindInstance(*_impl->menuModel);
    scene.BindPanel<Ui::Organizers::OrganizerContextMenuPanel>("Ui/OrganizerContextMenuPanel");
}

} // namespace CrateScreens
