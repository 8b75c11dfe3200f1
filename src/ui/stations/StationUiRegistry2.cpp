// The station windows and panels and the learnt-drawing notice, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/stations/BlueprintOpenedPanel.h"
#include "ui/stations/StationAdditionalSlotWindow.h"
#include "ui/stations/StationBlueprintPanels.h"
#include "ui/stations/StationBlueprintQueuePanel.h"
#include "ui/stations/StationPanel.h"
#include "ui/stations/StationPanelSystems.h"
#include "ui/stations/StationUiStandIns.h"
#include "ui/stations/StationUpgradeWindow.h"
#include "ui/stations/StationWindow.h"

namespace Registries {

// Adds the classes of the station window, its upgrade and additional slot windows, and the
// opened-blueprint notice. Keys follow the rule of RegisterStationUi: the class name without its
// namespace, so Ecs::Duderos::Npc::StationForceUpdateSystem becomes "StationForceUpdateSystem".
void RegisterStationUi2(Composition::Registry& registry) {
    registry.Add<Ecs::Duderos::ClearStationPanelSystem>("ClearStationPanelSystem");
    // The pool's constructor takes an IngredientsFactory by reference, so this row relies on the
    // next one. Its other two arguments, the DuderoContext and the canvas provider, are not added
    // in this function.
    registry.Add<Stations::Ui::IngredientPool>("IngredientPool");
    registry.Add<Stations::Ui::IngredientsFactory>("IngredientsFactory");
    registry.Add<Ecs::Duderos::Npc::StationForceUpdateSystem>("StationForceUpdateSystem");
    registry.Add<Stations::Ui::StationPanelPresenter>("StationPanelPresenter");
    registry.Add<Ecs::Duderos::UpdateStationPanelSystem>("UpdateStationPanelSystem");
    registry.Add<Stations::Ui::StationWindow>("StationWindow");
    // StationUpgradeController, added below, opens this window by its type and passes it the
    // station entity.
    registry.Add<Stations::Ui::StationUpgradeWindow>("StationUpgradeWindow");
    registry.Add<Stations::Ui::StationAdditionalSlotProcessor>("StationAdditionalSlotProcessor");
    Tarvesk::Windows::AddPanel<Stations::Ui::StationAdditionalSlotPanel>(registry, "StationAdditionalSlotPanel");
    registry.Add<Stations::Ui::StationAdditionalSlotWindow>("StationAdditionalSlotWindow");
    // Having Panel in the name does not decide the call. StationPanel, StationAdditionalSlotPanel
    // and BlueprintOpenedPanel go through AddPanel, while the list, blueprint, tile, level and
    // queue panels below are plain Add rows.
    Tarvesk::Windows::AddPanel<Stations::Ui::StationPanel>(registry, "StationPanel");
    registry.Add<Stations::Ui::StationPanelListener>("StationPanelListener");
    registry.Add<Stations::Ui::StationPanelProcessor>("StationPanelProcessor");
    // Works on a StructureContext, a StationCraft and an IWindowOpener, none of which is added
    // here; they have to be bound elsewhere for the controller to be built.
    registry.Add<Stations::Ui::StationUpgradeController>("StationUpgradeController");
    registry.Add<Stations::Ui::StationBlueprintListPanel>("StationBlueprintListPanel");
    registry.Add<Stations::Ui::StationBlueprintPanel>("StationBlueprintPanel");
    // The tile and level panels take two rows each, one for the nested Factory here and one for
    // the panel itself further down. Dropping either row leaves the other key in place, so the
    // loss does not show when compiling.
    registry.Add<Stations::Ui::StationBlueprintTilePanel::Factory>("StationBlueprintTilePanel.Factory");
    registry.Add<Stations::Ui::StationBlueprintLevelPanel::Factory>("StationBlueprintLevelPanel.Factory");
    registry.Add<Stations::Ui::StationBlueprintTilePanelView>("StationBlueprintTilePanelView");
    registry.Add<Stations::Ui::BlueprintButtonBehaviour>("BlueprintButtonBehaviour");
    registry.Add<Stations::Ui::StationBlueprintLevelPanelView>("StationBlueprintLevelPanelView");
    registry.Add<Stations::Ui::StationBlueprintQueuePanel>("StationBlueprintQueuePanel");
    registry.Add<Stations::Ui::StationBlueprintTilePanel>("StationBlueprintTilePanel");
    registry.Add<Stations::Ui::StationBlueprintLevelPanel>("StationBlueprintLevelPanel");
    registry.Add<Stations::Ui::UpdateBlueprintOpenedActiveSystem>("UpdateBlueprintOpenedActiveSystem");
    registry.Add<Stations::Ui::BlueprintOpenedPanelPresenter>("BlueprintOpenedPanelPresenter");
    registry.Add<Stations::Ui::BlueprintOpenedPanelModel>("BlueprintOpenedPanelModel");
    registry.Add<Stations::Ui::BlueprintOpenedPanelOpener>("BlueprintOpenedPanelOpener");
    Tarvesk::Windows::AddPanel<Stations::Ui::BlueprintOpenedPanel>(registry, "BlueprintOpenedPanel");
}

} // namespace Registries
