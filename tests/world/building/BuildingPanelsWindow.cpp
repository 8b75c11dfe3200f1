// The building window's panels, the window over them and the element systems, wired apart from
// the fakes and the container's bindings so neither half of the scene is one slow unit.

#include "BuildingPanels.h"

#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/framework/windows/WindowStartup.h"

#include <memory>
#include <string>

namespace Support::BuildingPanels {

// Wires the building window for a scene in three stages: the panels and the window are bound in
// the container, the window initializers run over what was bound, and the element systems are
// appended to systems. The bindings have to come first, because both initializers receive the
// result of ResolveAll at that moment and a window bound later would not be in it.
void Panels::BindWindow() {
    using namespace Ecs::Building;
    using namespace Ecs::Building::Ui;
    auto& c = scene.container;
    // Registration hands the scene's assets, tweens, scheduler and loop to the panels before any
    // of them is bound to its address.
    RegisterBuildingPanels(scene.engine.assets, scene.tweens, scene.scheduler, scene.engine.loop);
    scene.BindPanel<BuildingTouchPanel>(std::string(BuildingTouchPanelAddress));
    scene.BindPanel<BuildingContextMenuPanel>(std::string(BuildingContextMenuPanelAddress));
    scene.BindPanel<BuildingConstructionPanel>(std::string(BuildingConstructionPanelAddress));
    scene.BindPanel<BuildingFilterPanel>(std::string(BuildingFilterPanelAddress));
    scene.BindPanel<BuildingMessagePanel>(std::string(BuildingMessagePanelAddress));
    scene.BindPanel<BuildingCurrencyPanel>(std::string(BuildingCurrencyPanelAddress));
    scene.BindPanel<BuildingExitPanel>(std::string(BuildingExitPanelAddress));
    scene.BindPanel<BuildingRecipesPanel>(std::string(BuildingRecipesPanelAddress));
    scene.BindPanel<BuildingDescriptionPanel>(std::string(BuildingDescriptionPanelAddress));
    c.Bind<Buildings::Ui::BuildingWindow>();
    Tarvesk::Windows::WindowsInitializer({controller, c.ResolveAll<Tarvesk::Windows::IWindow>(), c, scene.dudero})
        .Initialize();
    Tarvesk::Windows::PrebuildWindowsInitializer({controller, c.ResolveAll<Tarvesk::Windows::IPrebuildWindow>()})
        .Initialize();

    systems.push_back(std::make_unique<Ecs::Duderos::OnClickedSubscribersDuderoSystem>(scene.dudero));
// The list macro calls this once per listener kind, so a kind added to the list gets its system
// here too. Only Kind is used, pasted into the class name; the other parameters are there to match
// the list's form.
#define VARNHOLT_ADD_LISTENER_SYSTEM(Kind, Operation, Watched, Trigger)                                                \
    systems.push_back(std::make_unique<Ecs::Duderos::On##Kind##ChangedDuderoSystem>(scene.dudero));
    VARNHOLT_DUDERO_LISTENER_KINDS(VARNHOLT_ADD_LISTENER_SYSTEM)
#undef VARNHOLT_ADD_LISTENER_SYSTEM
}

} // namespace Support::BuildingPanels
