// The stations' build and upgrade panels and their ingredients, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/stations/BuildStationPanel.h"
#include "ui/stations/BuildStationPanelModel.h"
#include "ui/stations/DuderoIngredient.h"
#include "ui/stations/IngredientPanel.h"
#include "ui/stations/UpgradeStationCellDrawer.h"
#include "ui/stations/UpgradeStationPanel.h"
#include "ui/stations/UpgradeStationPanelPresenter.h"

namespace Registries {

// Adds the build and upgrade panels with their presenters, and the ingredient classes both files
// of rows share by name with StationUiInstallables.h where they appear there.
void RegisterStationUi5(Composition::Registry& registry) {
    registry.Add<Stations::Ui::BuildStationPanelPresenter>("BuildStationPanelPresenter");
    registry.Add<Stations::Ui::BuildStationPanelModel>("BuildStationPanelModel");
    Tarvesk::Windows::AddPanel<Stations::Ui::BuildStationPanel>(registry, "BuildStationPanel");
    registry.Add<Stations::Ui::BuildStationWindow>("BuildStationWindow");
    registry.Add<Stations::Ui::IngredientPanel>("IngredientPanel");
    // The behaviour that IngredientsFactory and IngredientPool are instantiated on; those two are
    // added by RegisterStationUi2.
    registry.Add<Ecs::Building::Ui::DuderoIngredientBehaviour>("DuderoIngredientBehaviour");
    Tarvesk::Windows::AddPanel<Stations::Ui::UpgradeStationPanel>(registry, "UpgradeStationPanel");
    registry.Add<Stations::Ui::UpgradeStationPanelPresenter>("UpgradeStationPanelPresenter");
    // The cell drawer's Factory and Pool are both nested classes with keys of their own; the
    // drawer itself has no row here.
    registry.Add<Stations::Ui::UpgradeStationCellDrawer::Factory>("UpgradeStationCellDrawer.Factory");
    registry.Add<Stations::Ui::UpgradeStationCellDrawer::Pool>("UpgradeStationCellDrawer.Pool");
}

} // namespace Registries
