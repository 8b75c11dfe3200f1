/*
 * Registers the map scene's windows, panels, presenters, drawers and controllers with the
 * composition registry, each under a string name. Panels go through AddPanel, the other classes
 * straight through registry.Add.
 */
#include "ecs/Map/MapEntity.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/popups/filler/MapLocationWindow.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/popups/filler/PopupFillerProcessor.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "world/map/ui/EnterNodeController.h"
#include "world/map/ui/LocationDrawers.h"
#include "world/map/ui/LocationHeaders.h"
#include "world/map/ui/LocationPanel.h"
#include "world/map/ui/MapIconsPanel.h"
#include "world/map/ui/MapTouchPanel.h"
#include "world/map/ui/MapWindow.h"
#include "world/map/ui/OpenMapLocationWindowController.h"

namespace Registries {

// Each name is the string that MapUiInstallables.h gives to the same class, so a name changed here
// no longer matches the one there.
void RegisterMapUi(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Map::Ui::MapIconsPanel>(registry, "MapIconsPanel");
    registry.Add<Map::Ui::MapWindow>("MapWindow");
    Tarvesk::Windows::AddPanel<Map::Ui::MapTouchPanel>(registry, "MapTouchPanel");
    // MapTouchPanel holds a reference to this presenter, so the panel depends on this binding as
    // well as its own.
    registry.Add<Map::Ui::MapTouchPanelPresenter>("MapTouchPanelPresenter");
    registry.Add<Map::Ui::LocationPanelDrawerProvider>("LocationPanelDrawerProvider");
    registry.Add<Map::Ui::LocationDrawerListener>("LocationDrawerListener");
    registry.Add<Map::Ui::NestLocationDrawerListener>("NestLocationDrawerListener");
    registry.Add<Map::Ui::LocationPanelPresenter>("LocationPanelPresenter");
    Tarvesk::Windows::AddPanel<Map::Ui::LocationPanel>(registry, "LocationPanel");
    registry.Add<Map::Ui::MapLocationWindow>("MapLocationWindow");
    registry.Add<Map::Ui::OpenMapLocationWindowController>("OpenMapLocationWindowController");
    // The system keeps a reference to OpenMapLocationWindowController, which in turn keeps
    // EnterNodeController and PopupFiller. Dropping one of these bindings breaks the chain from a
    // tapped marker to its window.
    registry.Add<Map::Ui::OpenLocationWindowSystem>("OpenLocationWindowSystem");
    registry.Add<Map::Ui::EnterNodeController>("EnterNodeController");
    registry.Add<Map::Ui::MapBattleDrawer>("MapBattleDrawer");
    registry.Add<Map::Ui::MapIncidentDrawer>("MapIncidentDrawer");
    registry.Add<Map::Ui::MapNoEnergyDrawer>("MapNoEnergyDrawer");
    registry.Add<Map::Ui::MapUpdateDrawer>("MapUpdateDrawer");
    registry.Add<Ui::Windows::PopupFiller>("PopupFiller");
    registry.Add<Ui::Windows::PopupFillerProcessor>("PopupFillerProcessor");
}

} // namespace Registries
