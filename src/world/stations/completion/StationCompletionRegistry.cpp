// The special stations' reactions to a completed upgrade and the VIP chest's upgrade of the
// player's chests.

#include "platform/di/catalog/Registration.h"
#include "world/stations/completion/UpgradeCompleteProcessors.h"

namespace Registries {

void RegisterStationCompletion(Composition::Registry& registry) {
    registry.Add<Stations::BoatUpgradeCompleteProcessor>("BoatUpgradeCompleteProcessor");
    registry.Add<Stations::ChestVipUpgradeSystem>("ChestVipUpgradeSystem");
    registry.Add<Stations::RaidUpgradeCompleteProcessor>("RaidUpgradeCompleteProcessor");
    registry.Add<Stations::TruckUpgradeCompleteProcessor>("TruckUpgradeCompleteProcessor");
    registry.Add<Stations::TurretUpgradeCompleteProcessor>("TurretUpgradeCompleteProcessor");
}

} // namespace Registries
