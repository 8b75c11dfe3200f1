// The bindable classes of the cheats that the shipped scenes name: the popup window with its panel
// and presenter, and the cheats' template asset. The rest binds only in a composition with cheats.

#include "debug/cheats/CheatPrefabInstaller.h"
#include "debug/cheats/CheatsPopup.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterCheats(Composition::Registry& registry) {
    registry.Add<Ui::CheatsPopupPanelPresenter>("CheatsPopupPanelPresenter");
    registry.Add<Ui::CheatsPopupWindow>("CheatsPopupWindow");
    Tarvesk::Windows::AddPanel<Ui::CheatsPopupPanel>(registry, "CheatsPopupPanel");
    registry.Add<Ui::Cheats::CheatPrefabInstaller>("CheatPrefabInstaller");
}

} // namespace Registries
