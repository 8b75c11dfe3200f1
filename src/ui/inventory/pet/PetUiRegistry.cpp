// The dog's screens' bindable classes.

#include "platform/di/catalog/Registration.h"
#include "ui/inventory/pet/PetDutyPurchaser.h"

namespace Registries {

void RegisterPetUi(Composition::Registry& registry) { registry.Add<Ui::Pet::PetDutyPurchaser>("PetDutyPurchaser"); }

} // namespace Registries
