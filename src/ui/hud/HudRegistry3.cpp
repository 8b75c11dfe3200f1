// The HUD's status panels, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/panels/ActionsHudPanel.h"
#include "ui/hud/panels/BloodPanel.h"
#include "ui/hud/panels/EquipmentsStatusPanel.h"
#include "ui/hud/panels/ExperiencePanel.h"
#include "ui/hud/panels/GraphicStatusPanel.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/OpenPetPanel.h"
#include "ui/hud/panels/PausePanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "ui/hud/panels/PowerBarPanel.h"
#include "ui/hud/panels/QuickUsePanel.h"

namespace Registries {

// Binds models, presenters and systems first and the panels last, through AddPanel. The player
// name, power bar and graphic status panels are not among those: their presenters are bound here,
// but the panels in RegisterHud6. A new panel also needs a row in HudWindow::Rows if the HUD
// window is to add it.
void RegisterHud3(Composition::Registry& registry) {
    registry.Add<Ui::Hud::PowerChangedUpdateSystem>("PowerChangedUpdateSystem");
    registry.Add<Ui::Hud::HealthBarModel>("HealthBarModel");
    registry.Add<Ui::Hud::HealthBarPresenter>("HealthBarPresenter");
    registry.Add<Ui::Hud::PlayerNamePanelModel>("PlayerNamePanelModel");
    registry.Add<Ui::Hud::PlayerNamePanelPresenter>("PlayerNamePanelPresenter");
    registry.Add<Ui::Hud::PowerBarPanelModel>("PowerBarPanelModel");
    registry.Add<Ui::Hud::PowerBarPanelPresenter>("PowerBarPanelPresenter");
    // The presenters for this model and for the equipment status, quick use and action models are
    // bound in RegisterHud.
    registry.Add<Ui::Hud::ExperiencePanelModel>("ExperiencePanelModel");
    registry.Add<Ui::Hud::EquipmentsStatusPanelModel>("EquipmentsStatusPanelModel");
    // The blood panel has a system here where its neighbours have a model and a presenter.
    registry.Add<Ui::Hud::BloodPanelSystem>("BloodPanelSystem");
    registry.Add<Ui::Hud::OpenPetPanelPresenter>("OpenPetPanelPresenter");
    registry.Add<Ui::Hud::OpenPetPanelModel>("OpenPetPanelModel");
    registry.Add<Ui::Hud::QuickUsePanelModel>("QuickUsePanelModel");
    registry.Add<Ui::Hud::GraphicStatusPanelPresenter>("GraphicStatusPanelPresenter");
    registry.Add<Ui::Hud::GraphicStatusPanelListener>("GraphicStatusPanelListener");
    // The model's name has "Action" and the panel's "Actions"; the strings keep that difference,
    // so neither can be derived from the other.
    registry.Add<Ui::Hud::ActionHudPanelModel>("ActionHudPanelModel");
    Tarvesk::Windows::AddPanel<Ui::Hud::ActionsHudPanel>(registry, "ActionsHudPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::BloodPanel>(registry, "BloodPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::EquipmentsStatusPanel>(registry, "EquipmentsStatusPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::ExperiencePanel>(registry, "ExperiencePanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::HealthBarPanel>(registry, "HealthBarPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::OpenPetPanel>(registry, "OpenPetPanel");
    // The only panel of this function without a row in HudWindow::Rows, so the HUD window does not
    // add it among its own controllers.
    Tarvesk::Windows::AddPanel<Ui::Hud::PausePanel>(registry, "PausePanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::QuickUsePanel>(registry, "QuickUsePanel");
}

} // namespace Registries
