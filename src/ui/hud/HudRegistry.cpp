// The HUD's feed, auras, level-up and start-up windows, as the installers bind them. Its panels and
// the rest of the HUD register in HudRegistry2.cpp to HudRegistry4.cpp, so no one unit compiles all.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/hud/ActionLogMessageBuilder.h"
#include "ui/hud/auras/AuraPanel.h"
#include "ui/hud/feed/HudPresenters.h"
#include "ui/hud/feed/PlayerStatusFeed.h"
#include "ui/hud/keys/ScaleAnimationButtonBehaviour.h"
#include "ui/hud/levelup/LevelUpRewardGiver.h"
#include "ui/hud/levelup/LevelUpSystem.h"
#include "ui/hud/levelup/LevelUpWindow.h"
#include "ui/hud/levelup/RefreshGenderIconSystem.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/hud/startup/FailNestIncidentPopupDrawer.h"
#include "ui/hud/startup/StartupQueue.h"
#include "ui/hud/startup/StartupWindows.h"

namespace Registries {

void RegisterHud(Composition::Registry& registry) {
    registry.Add<Ui::Hud::RefreshUmpirePlayerSystem>("RefreshUmpirePlayerSystem");
    registry.Add<Ui::Hud::RefreshNameSystem>("RefreshNameSystem");
    registry.Add<Ui::Hud::PlayerNameUpdateListener>("PlayerNameUpdateListener");
    registry.Add<Ui::Hud::HealthBarListener>("HealthBarListener");
    registry.Add<Ui::Hud::ExperiencePanelListener>("ExperiencePanelListener");
    registry.Add<Ui::Hud::EquipmentStatusPanelListener>("EquipmentStatusPanelListener");
    registry.Add<Ui::Hud::ExperiencePanelPresenter>("ExperiencePanelPresenter");
    registry.Add<Ui::Hud::EquipmentsStatusPanelPresenter>("EquipmentsStatusPanelPresenter");
    registry.Add<Ui::Hud::AuraPanelPresenter>("AuraPanelPresenter");
    registry.Add<Ui::Hud::AuraIcon::Factory>("AuraIcon.Factory");
    registry.Add<Ui::Hud::AuraIconView>("AuraIconView");
    registry.Add<Ui::Hud::AuraIconPool>("AuraIconPool");
    registry.Add<Ui::Hud::QuickUsePanelPresenter>("QuickUsePanelPresenter");
    registry.Add<Ui::Hud::RewardItemsFiller>("RewardItemsFiller");
    registry.Add<Ui::Hud::ActionHudPanelPresenter>("ActionHudPanelPresenter");
    registry.Add<Ui::Hud::ScaleAnimationSettings>("ScaleAnimationSettings");
    registry.Add<Ui::Hud::LevelUpRewardGiver>("LevelUpRewardGiver");
    registry.Add<Ui::Hud::LevelUpSystem>("LevelUpSystem");
    registry.Add<Ui::Hud::LevelUpWindow>("LevelUpWindow");
    registry.Add<Ui::Hud::RefreshGenderIconSystem>("RefreshGenderIconSystem");
    registry.Add<Ui::Hud::Startup::StartupModel>("StartupModel");
    registry.Add<Ui::Hud::Startup::StartupController>("StartupController");
    registry.Add<Ui::Hud::Startup::SubscriptionStartupWindow>("SubscriptionStartupWindow");
    registry.Add<Ui::Hud::Startup::DailyRewardHelper>("DailyRewardHelper");
    registry.Add<Ui::Hud::Startup::DailyRewardStartupWindow>("DailyRewardStartupWindow");
    registry.Add<Ui::Hud::Startup::DeathMessageStartupWindow>("DeathMessageStartupWindow");
    registry.Add<Ui::Hud::Startup::BackpackOfferStartupWindow>("BackpackOfferStartupWindow");
    registry.Add<Ui::Hud::Startup::NestFailStartupWindow>("NestFailStartupWindow");
    registry.Add<Ecs::Incidents::FailNestIncidentPopupDrawer>("FailNestIncidentPopupDrawer");
    Tarvesk::Windows::AddPanel<Ui::Hud::AuraPanel>(registry, "AuraPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::LevelUpPanel>(registry, "LevelUpPanel");
    registry.Add<Ui::Hud::ActionLogMessageBuilder>("ActionLogMessageBuilder");
}

} // namespace Registries
