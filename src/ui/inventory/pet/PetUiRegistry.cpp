// The dog's screens' bindable classes.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/inventory/pet/PetDutyPurchaser.h"
#include "ui/inventory/pet/PetInventoryPanel.h"
#include "ui/inventory/pet/PetInventoryPanelModel.h"
#include "ui/inventory/pet/PetInventoryPanelPresenter.h"
#include "ui/inventory/pet/PetInventoryWindow.h"

namespace Registries {

// Registers the classes of the dog's screen, each under a string equal to its class name. The
// panel goes through AddPanel and the other four through registry.Add; a new class of this screen
// needs its own line here to be bindable.
void RegisterPetUi(Composition::Registry& registry) {
    registry.Add<Ui::Pet::PetDutyPurchaser>("PetDutyPurchaser");
    Tarvesk::Windows::AddPanel<Ui::Pet::PetInventoryPanel>(registry, "PetInventoryPanel");
    registry.Add<Ui::Pet::PetInventoryPanelModel>("PetInventoryPanelModel");
    registry.Add<Ui::Pet::PetInventoryPanelPresenter>("PetInventoryPanelPresenter");
    registry.Add<Ui::Pet::PetInventoryWindow>("PetInventoryWindow");
}

} // namespace Registries
