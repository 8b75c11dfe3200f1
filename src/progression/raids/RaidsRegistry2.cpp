// The raids' systems, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "progression/raids/FillRaidEnemyPointSystem.h"
#include "progression/raids/RaidInventory.h"
#include "progression/raids/RaidLocationSystems.h"
#include "progression/raids/RaidPanelSystems.h"
#include "progression/raids/RaidPresets.h"
#include "progression/raids/RaidUpdateSystem.h"

namespace Registries {

// Shares no class with RegisterRaids, so both functions have to be called for the full set of raid
// classes.
void RegisterRaids2(Composition::Registry& registry) {
    registry.Add<Ecs::Raids::FillRaidEnemyPointSystem>("FillRaidEnemyPointSystem");
    // Acts on structures as they gain a name, so the raid preset has to be cached by then; with
    // none cached they are passed over.
    registry.Add<Ecs::Raids::RaidAddAlarmStructuresSystem>("RaidAddAlarmStructuresSystem");
    registry.Add<Ecs::Raids::RaidFuelUpdateSystem>("RaidFuelUpdateSystem");
    registry.Add<Ecs::Raids::RaidHostKilledSystem>("RaidHostKilledSystem");
    registry.Add<Ecs::Raids::RaidInventoryChangeSystem>("RaidInventoryChangeSystem");
    registry.Add<Ecs::Raids::RaidMakeEnemyAngrySystem>("RaidMakeEnemyAngrySystem");
    registry.Add<Ecs::Raids::RaidPanelRedrawSystem>("RaidPanelRedrawSystem");
    registry.Add<Ecs::Raids::RaidSayOpenDoorSystem>("RaidSayOpenDoorSystem");
    registry.Add<Ecs::Raids::RaidSetNpcLevelSystem>("RaidSetNpcLevelSystem");
    registry.Add<Ecs::Raids::RaidSpawnHostEnemySystem>("RaidSpawnHostEnemySystem");
    registry.Add<Ecs::Raids::RaidStationActionDisableSystem>("RaidStationActionDisableSystem");
    registry.Add<Ecs::Raids::RaidUpdateEnemySystem>("RaidUpdateEnemySystem");
    // Relies on the queue entity made by RaidLoadProcessor, registered in RegisterRaids; until
    // that exists, its Execute returns without doing anything.
    registry.Add<Ecs::Raids::RaidUpdateSystem>("RaidUpdateSystem");
}

} // namespace Registries
