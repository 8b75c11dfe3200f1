// The HUD's player name, power, exit, weapon and organizer panels, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/exit/GotoLocationListener.h"
#include "ui/hud/exit/GotoMapPanel.h"
#include "ui/hud/exit/PlayerGoToExitPanel.h"
#include "ui/hud/exit/PlayerGotoModel.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"
#include "ui/hud/organizer/OrganizerSystems.h"
#include "ui/hud/organizer/OrganizersMarksController.h"
#include "ui/hud/panels/ChangeWeaponButtonPanel.h"
#include "ui/hud/panels/GraphicStatusPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "ui/hud/panels/PowerBarPanel.h"

namespace Registries {

// Binds the panels whose other parts are partly elsewhere: the presenters of the player name,
// power bar and graphic status panels are in RegisterHud3, those of the exit and change-weapon
// panels in RegisterHud2. Each panel bound here also has a row in HudWindow::Rows, so removing one
// means changing that table as well.
void RegisterHud6(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::Hud::PlayerNamePanel>(registry, "PlayerNamePanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::PowerBarPanel>(registry, "PowerBarPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::GraphicStatusPanel>(registry, "GraphicStatusPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::OrganizerHudPanel>(registry, "OrganizerHudPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::PlayerGoToExitPanel>(registry, "PlayerGoToExitPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::GotoMapPanel>(registry, "GotoMapPanel");
    // Spelled "Goto" here but "GoTo" in PlayerGoToExitPanel and its presenter; the strings follow
    // the types letter for letter, and a case-sensitive search for one finds only part of the
    // group.
    registry.Add<Ui::Hud::PlayerGotoModel>("PlayerGotoModel");
    registry.Add<Ui::Hud::PlayerGotoModelDieListener>("PlayerGotoModelDieListener");
    registry.Add<Ui::Hud::GotoLocationListener>("GotoLocationListener");
    registry.Add<Ui::Hud::FindExitPathAnalytics>("FindExitPathAnalytics");
    // The model and its button panel are bound here, while ChangeWeaponPresenter is bound in
    // RegisterHud2.
    registry.Add<Ui::Hud::ChangeWeaponModel>("ChangeWeaponModel");
    Tarvesk::Windows::AddPanel<Ui::Hud::ChangeWeaponButtonPanel>(registry, "ChangeWeaponButtonPanel");
    registry.Add<Ui::Hud::OrganizerHudPanelPresenter>("OrganizerHudPanelPresenter");
    registry.Add<Ui::Hud::OrganizerHudPanelModel>("OrganizerHudPanelModel");
    registry.Add<Ui::Hud::HudOrganizersNewMarkChangedSystem>("HudOrganizersNewMarkChangedSystem");
    registry.Add<Ui::Hud::UpgradeArrowActiveChangedSystem>("UpgradeArrowActiveChangedSystem");
    registry.Add<Ui::Hud::UpgradeArrowActiveOnContainersChangedSystem>("UpgradeArrowActiveOnContainersChangedSystem");
    // Lives in Ui::Organizers, not in Ui::Hud like the rest of this function, though its header
    // lies with the HUD's organizer files.
    registry.Add<Ui::Organizers::OrganizersMarksController>("OrganizersMarksController");
}

} // namespace Registries
