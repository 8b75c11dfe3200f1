/*
 * Adds six crouch and awareness systems to the registry, each under its class name without the
 * namespace, the same names that StealthInstallables.h uses; PlayerAutoCrouchSystem gets no entry
 * here.
 */
#include "creatures/stealth/CrouchSystems.h"
#include "creatures/stealth/PlayerAwarenessSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterStealth(Composition::Registry& registry) {
    registry.Add<Ecs::Games::CrouchStateChangeIconSystem>("CrouchStateChangeIconSystem");
    registry.Add<Ecs::Games::AgentCrouchSystem>("AgentCrouchSystem");
    registry.Add<Ecs::Games::StealthCheckSystem>("StealthCheckSystem");
    registry.Add<Ecs::Games::PlayerSuspectedSystem>("PlayerSuspectedSystem");
    registry.Add<Ecs::Games::PlayerNearestEnemiesSystem>("PlayerNearestEnemiesSystem");
    registry.Add<Ecs::Games::StanceChangedUpdateSleepingSystem>("StanceChangedUpdateSleepingSystem");
}

} // namespace Registries
