// The character creation screen's bindable classes, under the names the manifests give them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/playercreation/CreateCharacterPanel.h"
#include "ui/playercreation/CreateCharacterPanelModel.h"
#include "ui/playercreation/PlayerCreatingSettings.h"
#include "ui/playercreation/ShowPlayerCreationUiOnLocationLoadedListener.h"
#include "ui/playercreation/presenter/CreateCharacterPanelPresenter.h"

namespace Registries {

// The strings are the lookup keys and are independent of the C++ names, so renaming a class here
// does not rename its key. Changing a key means changing the manifests with it.
void RegisterPlayerCreation(Composition::Registry& registry) {
    registry.Add<Ui::PlayerCreation::CreateCharacterPanelPresenter>("CreateCharacterPanelPresenter");
    registry.Add<Ui::PlayerCreation::CreateCharacterPanelModel>("CreateCharacterPanelModel");
    registry.Add<Ui::PlayerCreation::CreateCharacterWindow>("CreateCharacterWindow");
    // The panel is registered through AddPanel, unlike the window and the other classes, which use
    // the registry's plain Add.
    Tarvesk::Windows::AddPanel<Ui::PlayerCreation::CreateCharacterPanel>(registry, "CreateCharacterPanel");
    // These two keys carry a namespace prefix, while the others are bare class names.
    registry.Add<Ui::PlayerCreation::PlayerCreatingModel>("Ui.PlayerCreation.PlayerCreatingModel");
    registry.Add<Ui::PlayerCreation::PlayerCreatingSettings>("Ui.PlayerCreation.PlayerCreatingSettings");
    registry.Add<Ui::PlayerCreation::Providers::ShowPlayerCreationUiOnLocationLoadedListener>(
        "ShowPlayerCreationUiOnLocationLoadedListener");
}

} // namespace Registries
