// The stations' motorcycle, unique, chest, scout, crate and drawing windows and their panels, as the installers bind
// them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/stations/BonusSetDrawer.h"
#include "ui/stations/ChestStationWindow.h"
#include "ui/stations/CrateWindows.h"
#include "ui/stations/DrawingPanelModel.h"
#include "ui/stations/DrawingWindow.h"
#include "ui/stations/MotorcycleStationWindow.h"
#include "ui/stations/ScoutSearchChoiceState.h"
#include "ui/stations/ScoutStationPanel.h"
#include "ui/stations/ScoutStationWindow.h"
#include "ui/stations/UniqueStationWindow.h"

namespace Registries {

// Adds the windows of the special stations, the crate and corpse windows, and the drawings' window
// with its parts. Four panels go through AddPanel: motorcycle, unique, scout and drawing.
void RegisterStationUi4(Composition::Registry& registry) {
    // The motorcycle classes are in the global Ui::Inventory although their header is under
    // ui/stations, so the namespace does not follow the folder.
    registry.Add<Ui::Inventory::MotorcycleStationPresenter>("MotorcycleStationPresenter");
    registry.Add<Ui::Inventory::MotorcycleStationModel>("MotorcycleStationModel");
    registry.Add<Ui::Inventory::MotorcycleStationWindow>("MotorcycleStationWindow");
    Tarvesk::Windows::AddPanel<Ui::Inventory::MotorcycleStationPanel>(registry, "MotorcycleStationPanel");
    Tarvesk::Windows::AddPanel<Stations::Ui::UniqueStationPanel>(registry, "UniqueStationPanel");
    registry.Add<Stations::Ui::UniqueStationPanelListener>("UniqueStationPanelListener");
    registry.Add<Stations::Ui::UniqueStationPanelPresenter>("UniqueStationPanelPresenter");
    registry.Add<Stations::Ui::UniqueStationWindow>("UniqueStationWindow");
    // The chest station has a window row only; no panel, presenter or model is added for it in
    // this function.
    registry.Add<Stations::Ui::ChestStationWindow>("ChestStationWindow");
    registry.Add<Stations::Ui::ScoutStationWindow>("ScoutStationWindow");
    // A plain Add row, unlike ScoutStationPanel below, which goes through AddPanel.
    registry.Add<Stations::Ui::ScoutStationQueuePanel>("ScoutStationQueuePanel");
    registry.Add<Stations::Ui::ScoutSearchChoiceState>("ScoutSearchChoiceState");
    Tarvesk::Windows::AddPanel<Stations::Ui::ScoutStationPanel>(registry, "ScoutStationPanel");
    registry.Add<Stations::Ui::CorpseLootWindow>("CorpseLootWindow");
    // StationUiInstallables.h pairs the same key with the same class, so a rename has to reach
    // both places.
    registry.Add<Stations::Ui::CrateWindow>("CrateWindow");
    registry.Add<Stations::Ui::BonusSetDrawer>("BonusSetDrawer");
    // From here on the classes are in the global Ui::Drawings; inside Stations::Ui they would need
    // a leading :: to be found.
    registry.Add<Ui::Drawings::DrawingItemParameterDrawerProvider>("DrawingItemParameterDrawerProvider");
    registry.Add<Ui::Drawings::DrawingWindow>("DrawingWindow");
    registry.Add<Ui::Drawings::DrawingPanelModel>("DrawingPanelModel");
    registry.Add<Ui::Drawings::DrawingsPurchaseProcessor>("DrawingsPurchaseProcessor");
    registry.Add<Ui::Drawings::DrawingPanelPresenter>("DrawingPanelPresenter");
    Tarvesk::Windows::AddPanel<Ui::Drawings::DrawingPanel>(registry, "DrawingPanel");
}

} // namespace Registries
