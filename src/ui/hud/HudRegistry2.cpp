// The HUD's shared widgets, hints and world markers, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/ChangeWeaponPresenter.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/PlayerGoToExitPresenter.h"
#include "ui/hud/StandInPresenters.h"
#include "ui/hud/TurretHudPanelPresenter.h"
#include "ui/hud/comics/ComicsPanel.h"
#include "ui/hud/hints/TutorialMessagePanel.h"
#include "ui/hud/shared/FilterButtonBehaviour.h"
#include "ui/hud/shared/QuestListButton.h"
#include "ui/hud/shared/StorageButtonBehaviour.h"
#include "ui/hud/shared/TaskIcon.h"
#include "ui/hud/world/WorldIconsPanel.h"

namespace Registries {

// The strings leave out the namespaces, so types of Ui::Comics, Ui::Hints, Ui::TurretHud and
// Ui::WorldIcons are named side by side with those of Ui::Hud. Two types with the same short name
// in different namespaces would end up under the same string.
void RegisterHud2(Composition::Registry& registry) {
    registry.Add<Ui::Comics::ComicsWindow>("ComicsWindow");
    registry.Add<Ui::Comics::ComicsPanelPresenter>("ComicsPanelPresenter");
    Tarvesk::Windows::AddPanel<Ui::Comics::ComicsPanel>(registry, "ComicsPanel");
    registry.Add<Ui::Hud::FilterButtonBehaviour>("FilterButtonBehaviour");
    registry.Add<Ui::Hud::QuestListButtonBehaviour>("QuestListButtonBehaviour");
    registry.Add<Ui::Hud::StorageButtonBehaviour>("StorageButtonBehaviour");
    registry.Add<Ui::Hud::QuestListButton::Factory>("QuestListButton.Factory");
    // The pool is nested in the button and so has a dotted name, unlike TaskIconPool below, which
    // is a type of its own.
    registry.Add<Ui::Hud::QuestListButton::Pool>("QuestListButton.Pool");
    // The quests' task icons and the updaters of their labels.
    registry.Add<Ui::Hud::TaskIconView>("TaskIconView");
    // The icon itself goes through AddProduct, the one such call among the HUD's registration
    // functions; its view, factory and pool are plain bindings.
    registry.AddProduct<Ui::Hud::TaskIcon>("TaskIcon");
    registry.Add<Ui::Hud::TaskIcon::Factory>("TaskIcon.Factory");
    registry.Add<Ui::Hud::TaskIconPool>("TaskIconPool");
    registry.Add<Ui::Hud::QuestUpdateProcessor>("QuestUpdateProcessor");
    registry.Add<Ui::Hud::TrackingUpdateProcessor>("TrackingUpdateProcessor");
    registry.Add<Ui::Hints::TutorialMessagePanelPresenter>("TutorialMessagePanelPresenter");
    Tarvesk::Windows::AddPanel<Ui::Hints::TutorialMessagePanel>(registry, "TutorialMessagePanel");
    // The window's table adds panels that are bound in this function and in RegisterHud,
    // RegisterHud3, RegisterHud4 and RegisterHud6, so a change to one of those panels may concern
    // HudWindow::Rows too.
    registry.Add<Ui::Hud::HudWindow>("HudWindow");
    registry.Add<Ui::Hud::PlayerGoToExitPresenter>("PlayerGoToExitPresenter");
    // Only the presenter is bound here; ChangeWeaponModel and ChangeWeaponButtonPanel are bound in
    // RegisterHud6.
    registry.Add<Ui::Hud::ChangeWeaponPresenter>("ChangeWeaponPresenter");
    registry.Add<Ui::TurretHud::TurretHudPanelPresenter>("TurretHudPanelPresenter");
    registry.Add<Ui::WorldIcons::WorldIconsPanelModel>("WorldIconsPanelModel");
    Tarvesk::Windows::AddPanel<Ui::WorldIcons::WorldIconsPanel>(registry, "WorldIconsPanel");
}

} // namespace Registries
