// The save upgrade's bindable classes: the version tracking and the run of the upgrade processors.

#include "persistence/saves/upgrade/UpdateVersionProvider.h"
#include "persistence/saves/upgrade/UpgradeDataService.h"
#include "persistence/saves/upgrade/UpgradeProjectController.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterUpgrade(Composition::Registry& registry) {
    registry.Add<Ecs::Upgrade::UpdateVersionProvider>("UpdateVersionProvider");
    registry.Add<Ecs::Upgrade::UpgradeProjectController>("UpgradeProjectController");
    registry.Add<Ecs::Upgrade::UpgradeDataService>("UpgradeDataService");
}

} // namespace Registries
