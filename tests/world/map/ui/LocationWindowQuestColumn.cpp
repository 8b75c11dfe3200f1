// The location window's world: the map window's quest column, bound as the map scene binds it.

#include "LocationWindowWorld.h"

#include "support/ui/framework/windows/PanelScene.h"
#include "ui/hud/tracking/HudTrackingModel.h"
#include "ui/hud/tracking/HudTrackingPanel.h"
#include "ui/hud/tracking/HudTrackingTemplates.h"

#include <string>

namespace LocationWindowTests {

// Binds the quest tracking column into the container: the shared instances first, then the
// presenter, factories, condition drawers, listener and model by type, and finally the panel
// itself under its address through the panel scene.
void LocationWindowWorld::BindQuestColumn(Platform::Di::Container& c) {
    namespace Tracking = Ui::Hud::Tracking;
    // Besides binding, this registers the tracking panel with the scene's assets and fills in
    // label styles, so it has effects outside the container.
    BindQuestInstances(c);
    c.Bind<Tracking::HudTrackingPresenter>();
    c.Bind<Tracking::TrackedQuestPanelFactory>();
    c.Bind<Tracking::DeadlineTrackedQuestConditionDrawer>();
    c.Bind<Tracking::DefaultTrackedQuestConditionDrawer>();
    c.Bind<Tracking::DemandTrackedQuestConditionDrawer>();
    c.Bind<Tracking::ResourceTrackedQuestConditionDrawer>();
    c.Bind<Tracking::HudTrackingListener>();
    c.Bind<Tracking::HudTrackingModel>();
    c.Bind<Tracking::TrackedQuestFactory>();
    c.Bind<Tracking::TrackedQuestOnClickListenerStub>();
    scene.BindPanel<Tracking::HudTrackingPanel>(std::string(Tracking::HudTrackingPanelAddress));
}

} // namespace LocationWindowTests
