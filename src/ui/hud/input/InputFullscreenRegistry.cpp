// The full-screen text input window's bindable classes.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/input/InputFullscreenPanel.h"
#include "ui/hud/input/InputFullscreenWindow.h"

namespace Registries {

// The panel keeps references to the presenter and the model, and the model keeps the presenter as
// well, so these registrations belong together. The panel alone goes through AddPanel, the others
// through Add.
void RegisterInputFullscreen(Composition::Registry& registry) {
    registry.Add<Ui::InputFullscreen::InputFullscreenPanelPresenter>("InputFullscreenPanelPresenter");
    registry.Add<Ui::InputFullscreen::InputFullscreenWindow>("InputFullscreenWindow");
    registry.Add<Ui::InputFullscreen::InputFullscreenPanelModel>("InputFullscreenPanelModel");
    Tarvesk::Windows::AddPanel<Ui::InputFullscreen::InputFullscreenPanel>(registry, "InputFullscreenPanel");
}

} // namespace Registries
