// The HUD's start-up windows and the helpers they show through, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/hud/startup/FailNestIncidentPopupDrawer.h"
#include "ui/hud/startup/StartupQueue.h"
#include "ui/hud/startup/StartupWindows.h"

namespace Registries {

// Uses plain bindings only, which is why the panel registration header is not included; a panel
// bound here would need it. The windows are listed one by one, so a new start-up window needs its
// own line.
void RegisterHud5(Composition::Registry& registry) {
    registry.Add<Ui::Hud::Startup::StartupModel>("StartupModel");
    registry.Add<Ui::Hud::Startup::StartupController>("StartupController");
    registry.Add<Ui::Hud::Startup::SubscriptionStartupWindow>("SubscriptionStartupWindow");
    registry.Add<Ui::Hud::Startup::DailyRewardHelper>("DailyRewardHelper");
    registry.Add<Ui::Hud::Startup::DailyRewardStartupWindow>("DailyRewardStartupWindow");
    registry.Add<Ui::Hud::Startup::DeathMessageStartupWindow>("DeathMessageStartupWindow");
    registry.Add<Ui::Hud::Startup::BackpackOfferStartupWindow>("BackpackOfferStartupWindow");
    registry.Add<Ui::Hud::Startup::NestFailStartupWindow>("NestFailStartupWindow");
    // Comes from Ecs::Incidents rather than the start-up namespace, but is bound under its short
    // name like the others.
    registry.Add<Ecs::Incidents::FailNestIncidentPopupDrawer>("FailNestIncidentPopupDrawer");
}

} // namespace Registries
