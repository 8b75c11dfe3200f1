/*
 * Runs the shared part of a station screen: title, inventory side and the link to the station.
 * AddStationPanel has to run before a station is handed over, since Open(station) refuses without
 * _panel; it then gives the station to the panel and keeps it. The plain Open prepares what is
 * shown. The window's element is linked in BuildHierarchy, and again in one of the two Opens, as
 * _link chooses.
 */
#include "ui/stations/StationScreenWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "platform/core/Exception.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/inventory/window/InventoryLayout.h"

#include <utility>

namespace Stations::Ui {

// owner is stored as a bare pointer, so its text must outlive the window; a string literal does.
AStationScreenWindow::AStationScreenWindow(const StationScreenWindowNeeds& needs, std::string name, const char* owner,
                                           ELink link)
    : Keeps(needs), _name(std::move(name)), _owner(owner), _link(link), _station(owner) {}

AStationScreenWindow::~AStationScreenWindow() = default;

void AStationScreenWindow::AddTitle() {
    // The leading :: is needed: inside Stations::Ui, a plain Ui names Stations::Ui itself.
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
}

void AStationScreenWindow::AddWallet() {
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
}

void AStationScreenWindow::Open() {
    // Null in a window that never called AddTitle; such a window opens without a title.
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TopIcon, TopKey);
    _inventoryFlipper.SetLeft();
    if (_link == ELink::OnShow) _station.LinkTo(UiElement());
}

void AStationScreenWindow::Open(StructureEntity* const& station) {
    if (station == nullptr) throw Platform::Exception(std::string("[") + _owner + "] opened with no station");
    if (_panel == nullptr) {
        throw Platform::Exception(std::string("[") + _owner + "] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    OpenPanel(*station);
    // Comes after OpenPanel, so a throw there leaves _station as it was, and before LinkTo, so an
    // OnOpen link is made with the new station already kept.
    _station.Keep(*station);
    if (_link == ELink::OnOpen) _station.LinkTo(UiElement());
}

DuderoEntity* AStationScreenWindow::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWindow::BuildHierarchy(context, parent);
    _station.LinkTo(element);
    return element;
}

} // namespace Stations::Ui
