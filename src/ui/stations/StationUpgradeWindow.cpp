#include "ui/stations/StationUpgradeWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/inventory/cells/TemporaryMessagePanel.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/stations/UpgradeStationPanel.h"

namespace Stations::Ui {

StationUpgradeWindow::StationUpgradeWindow(const StationUpgradeWindowNeeds& needs) : Keeps(needs) {}

StationUpgradeWindow::~StationUpgradeWindow() = default;

void StationUpgradeWindow::AddControllers() {
    AddController<::Ui::Hud::BackgroundBackPanel>();
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    _panel = &AddController<UpgradeStationPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    AddController<::Ui::Organizers::BackButtonPanel>();
    AddController<::Ui::InventoryUi::TemporaryMessagePanel>();
}

void StationUpgradeWindow::Open() {
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TopIcon, TopKey);
    _inventoryFlipper.SetLeft();
}

void StationUpgradeWindow::LinkKeptStation() {
    StructureEntity* station = _station.Get();
    DuderoEntity* element = UiElement();
    if (station == nullptr || element == nullptr) return;
    element->ReplaceLinkStructure(station->id().Value, station->hasName() ? station->name().Value : std::string());
    _station.Reset(nullptr);
}

void StationUpgradeWindow::Open(StructureEntity* const& station) {
    if (station == nullptr) throw Platform::Exception("[StationUpgradeWindow] opened with no station");
    if (_panel == nullptr) {
        throw Platform::Exception("[StationUpgradeWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    _panel->Open(*station);
    // Linked at once when the element exists, else as the element is built.
    _station.Reset(station);
    LinkKeptStation();
}

DuderoEntity* StationUpgradeWindow::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWindow::BuildHierarchy(context, parent);
    LinkKeptStation();
    return element;
}

} // namespace Stations::Ui
