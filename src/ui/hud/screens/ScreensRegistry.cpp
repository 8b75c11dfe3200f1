// The play scene's full-screen windows and their panels' presenters, as the scenes bind them. The

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/screens/BlackFadePanel.h"
#include "ui/hud/screens/MainCameraDisabler.h"
#include "ui/hud/screens/MovieModePanel.h"
#include "ui/hud/screens/PlainPanels.h"
#include "ui/hud/screens/ScreenWindows.h"

namespace Registries {

// Adds the classes by type, with no instance passed, under the same names as
// ScreensInstallables.h. A class or name changed in one of the two places needs the same change in
// the other to keep them equal.
void RegisterScreens(Composition::Registry& registry) {
    registry.Add<Ui::TutorialWindow>("TutorialWindow");
    registry.Add<Ui::MapTutorialWindow>("MapTutorialWindow");
    // The key need not match the window's own name, which is Arena here.
    registry.Add<Ui::SceneChangeWindow>("SceneChangeWindow");
    registry.Add<Ui::EmptyWindow>("EmptyWindow");
    registry.Add<Ui::MovieModeWindow>("MovieModeWindow");
    registry.Add<Ui::MovieModeNonPauseWindow>("MovieModeNonPauseWindow");
    registry.Add<Ui::BlackFadeWindow>("BlackFadeWindow");
    // The three panels go in through AddPanel, while the windows, presenters, the model and the
    // camera disabler use the registry's own Add.
    Tarvesk::Windows::AddPanel<Ui::Hud::MovieModePanel>(registry, "MovieModePanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::BlackFadePanel>(registry, "BlackFadePanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::PlayerCharacteristicPanel>(registry, "PlayerCharacteristicPanel");
    registry.Add<Ui::Hud::BlackFadePanelPresenter>("BlackFadePanelPresenter");
    registry.Add<Ui::Hud::MainCameraDisabler>("MainCameraDisabler");
    registry.Add<Ui::Hud::SceneChangePanelPresenter>("SceneChangePanelPresenter");
    registry.Add<Ui::Hud::SceneChangePanelModel>("SceneChangePanelModel");
}

} // namespace Registries
