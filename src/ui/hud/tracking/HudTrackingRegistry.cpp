/*
 * Adds the quest column's classes to the composition registry, each under its text name. The panel
 * goes through the window framework's AddPanel and the other eleven through the registry's own
 * Add, so a new class belongs here under the name it has in HudTrackingInstallables.h.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/tracking/HudTrackingModel.h"
#include "ui/hud/tracking/HudTrackingPanel.h"
#include "ui/hud/tracking/HudTrackingPresenter.h"
#include "ui/hud/tracking/TrackedQuestConditionDrawers.h"
#include "ui/hud/tracking/TrackedQuestFactory.h"
#include "ui/hud/tracking/TrackedQuestOnClickListener.h"
#include "ui/hud/tracking/TrackedQuestPanel.h"

namespace Registries {

// Only registers; no presenter, model or drawer is constructed in this function.
void RegisterHudTracking(Composition::Registry& registry) {
    registry.Add<Ui::Hud::Tracking::HudTrackingPresenter>("HudTrackingPresenter");
    registry.Add<Ui::Hud::Tracking::HudTrackingModel>("HudTrackingModel");
    registry.Add<Ui::Hud::Tracking::HudTrackingListener>("HudTrackingListener");
    // HudTrackingPanel derives from APanelBuilder, and its PanelName() returns this same string.
    Tarvesk::Windows::AddPanel<Ui::Hud::Tracking::HudTrackingPanel>(registry, "HudTrackingPanel");
    registry.Add<Ui::Hud::Tracking::TrackedQuestFactory>("TrackedQuestFactory");
    registry.Add<Ui::Hud::Tracking::TrackedQuestPanelFactory>("TrackedQuestPanelFactory");
    registry.Add<Ui::Hud::Tracking::TrackedQuestOnClickListener>("TrackedQuestOnClickListener");
    registry.Add<Ui::Hud::Tracking::TrackedQuestOnClickListenerStub>("TrackedQuestOnClickListenerStub");
    registry.Add<Ui::Hud::Tracking::DefaultTrackedQuestConditionDrawer>("DefaultTrackedQuestConditionDrawer");
    // Its constructor asks for a DefaultTrackedQuestConditionDrawer, which is therefore registered
    // too, as a class in its own right.
    registry.Add<Ui::Hud::Tracking::DemandTrackedQuestConditionDrawer>("DemandTrackedQuestConditionDrawer");
    registry.Add<Ui::Hud::Tracking::ResourceTrackedQuestConditionDrawer>("ResourceTrackedQuestConditionDrawer");
    registry.Add<Ui::Hud::Tracking::DeadlineTrackedQuestConditionDrawer>("DeadlineTrackedQuestConditionDrawer");
}

} // namespace Registries
