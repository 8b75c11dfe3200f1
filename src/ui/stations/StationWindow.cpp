#include "ui/stations/StationWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/stations/StationPanel.h"

namespace Stations::Ui {

StationWindow::StationWindow(const StationWindowNeeds& needs) : Keeps(needs) {}

StationWindow::~StationWindow() = default;

// The temporary message panel joins the list when its panel exists.
void StationWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    _stationPanel = &AddController<StationPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

void StationWindow::Open() {
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TopIcon, TopKey);
    _inventoryFlipper.SetLeft();
    // The window's element is built once; every show links it to the station it was opened on.
    LinkKeptStation();
}

void StationWindow::LinkKeptStation() {
    StructureEntity* station = _station.Get();
    DuderoEntity* element = UiElement();
    if (station == nullptr || element == nullptr) return;
    element->ReplaceLinkStructure(station->id().Value, station->hasName() ? station->name().Value : std::string());
    _station.Reset(nullptr);
}

void StationWindow::Open(StructureEntity* const& station) {
    if (station == nullptr) throw Platform::Exception("[StationWindow] opened with no station");
    if (_stationPanel == nullptr) {
        throw Platform::Exception("[StationWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    _stationPanel->Open(*station);
    _station.Reset(station);
}

DuderoEntity* StationWindow::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWindow::BuildHierarchy(context, parent);
    LinkKeptStation();
    return element;
}

} // namespace Stations::Ui
