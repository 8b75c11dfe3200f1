// The death, revival, kill reward, adrenaline rush and emptied-container systems, the killer's name,
// and the free-revive manager, as the gameplay scene binds them. The composition

#include "creatures/death/AdrenalineRushSystems.h"
#include "creatures/death/ContainerRemovalSystems.h"
#include "creatures/death/DeathKillerNameProvider.h"
#include "creatures/death/DeathScreenServices.h"
#include "creatures/death/DeathSystems.h"
#include "creatures/death/KillRewardSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Each class goes in under its own name without the namespace as the key, so the type and the
// string on a line have to change together.
void RegisterDeath(Composition::Registry& registry) {
    registry.Add<Ecs::Games::FreeReviveBuffAvailableSystem>("FreeReviveBuffAvailableSystem");
    // The two save systems split deaths by isPlayer, so one death passes the filter of just one of
    // them; DeathSaveSystem reacts to revivals too.
    registry.Add<Ecs::Games::EnemyDeathSaveSystem>("EnemyDeathSaveSystem");
    registry.Add<Ecs::Games::DeathSaveSystem>("DeathSaveSystem");
    registry.Add<Ecs::Games::CharacterReviveSystem>("CharacterReviveSystem");
    registry.Add<Ecs::Games::CharacterDieSystem>("CharacterDieSystem");
    registry.Add<Ecs::Games::AdrenalineRushEnableSystem>("AdrenalineRushEnableSystem");
    registry.Add<Ecs::Games::AdrenalineRushDisableSystem>("AdrenalineRushDisableSystem");
    // The two experience systems split kills by whether the killer is the player, so one kill is
    // not paid through both.
    registry.Add<Ecs::Games::AddExperienceAfterPlayerKillSystem>("AddExperienceAfterPlayerKillSystem");
    registry.Add<Ecs::Games::AddExperienceAfterCompanionKillSystem>("AddExperienceAfterCompanionKillSystem");
    registry.Add<Ecs::Games::RemoveCorpseWhenContainerIsEmptySystem>("RemoveCorpseWhenContainerIsEmptySystem");
    registry.Add<Ecs::Games::RemoveContainerWhenContainerIsEmptySystem>("RemoveContainerWhenContainerIsEmptySystem");
    registry.Add<Ecs::Games::PsycheDamageAfterKillSystem>("PsycheDamageAfterKillSystem");
    // Implements the IFreeRevive that FreeReviveBuffAvailableSystem needs. It is added after that
    // system, so the list does not run in dependency order.
    registry.Add<Ui::Revive::FreeReviveManager>("FreeReviveManager");
    registry.Add<Ecs::Games::OpenDeathWindowSystem>("OpenDeathWindowSystem");
    // Offered as an IDeathKillerNameProvider, the interface OpenDeathWindowSystem takes a list of.
    registry.Add<Ecs::Games::DeathKillerNameProvider>("DeathKillerNameProvider");
}

} // namespace Registries
