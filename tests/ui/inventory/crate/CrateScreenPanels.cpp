// The crate screens' organizer panels and the context menu they share, wired apart from the
// drawers and templates so neither half of the screen is one slow unit.

#include "CrateScreenImpl.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/inventory/cells/DraggablePanel.h"
#include "ui/inventory/character/CharacterPanel.h"
#include "ui/inventory/character/CharacterPanelTemplates.h"
#include "ui/inventory/crate/CorpseLootPanel.h"
#include "ui/inventory/crate/CratePanel.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/inventory/window/OrganizerContextMenuModel.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"
#include "ui/inventory/window/OrganizerPanels.h"

#include <memory>
#include <string>

namespace CrateScreens {

void CrateScreen::BindOrganizerPanels() {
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
    scene.BindPanel<Ui::Organizers::OrganizerPanel>("Ui/OrganizerPanel");
    scene.BindPanel<Ui::Organizers::OrganizerHeaderPanel>("Ui/OrganizerHeaderPanel");
    scene.BindPanel<Ui::Store::OrganizerBackgroundPanel>("Ui/OrganizerBackgroundPanel");
    scene.BindPanel<Ui::Hud::TopBorderPanel>("Ui/TopBorderPanel");
    scene.BindPanel<Ui::Organizers::InventoryPanel>("Ui/InventoryPanel");
    scene.BindPanel<Ui::Organizers::CratePanel>("Ui/CratePanel");
    scene.BindPanel<Ui::Organizers::CorpseLootPanel>("Ui/CorpseLootPanel");
    _impl->characterParts =
        std::make_unique<CharacterPanelParts>(container, localization, world.storekeeper, _impl->umpire, icons);
    scene.BindPanel<Ui::Organizers::CharacterPanel>(std::string(Ui::Organizers::CharacterPanelAddress));
    container.Bind<Ui::InventoryUi::DraggablePanelPresenter>();
    scene.BindPanel<Ui::InventoryUi::DraggablePanel>(std::string(Ui::InventoryUi::DraggablePanelAddress));
}

} // namespace CrateScreens
