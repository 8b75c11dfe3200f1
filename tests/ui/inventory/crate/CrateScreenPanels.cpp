// The crate screens' organizer panels, the character panel and the dragged cell, wired apart from the
// context menu and the stations' screens so no part of the screen is one slow unit.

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
#include "ui/inventory/window/OrganizerPanels.h"

#include <memory>
#include <string>

namespace CrateScreens {

void CrateScreen::BindOrganizerPanels() {
    auto& container = scene.container;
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
