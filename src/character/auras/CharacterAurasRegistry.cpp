// The character's auras: the queue, the refresh pass, the player's sound of a new aura and the
// penalty table and its rule, the heal an attacker gets for a kill, and
// lifesteal with its heal messages.

#include "character/auras/AuraModificationAnalyticsSystem.h"
#include "character/auras/AuraSystems.h"
#include "character/auras/LifestealSystem.h"
#include "character/auras/Penalties.h"
#include "character/auras/PenaltySystem.h"
#include "character/auras/VampiricSystem.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterCharacterAuras(Composition::Registry& registry) {
    registry.Add<Ecs::Umpire::AuraModificationSystem>("AuraModificationSystem");
    registry.Add<Ecs::Umpire::AuraRefreshSystem>("AuraRefreshSystem");
    registry.Add<Ecs::Umpire::AuraModificationSoundSystem>("AuraModificationSoundSystem");
    registry.Add<Ecs::Analytics::AuraModificationAnalyticsSystem>("AuraModificationAnalyticsSystem");
    registry.Add<Ecs::Umpire::Penalties>("Penalties");
    registry.Add<Ecs::Umpire::PenaltySystem>("PenaltySystem");
    registry.Add<Ecs::Umpire::VampiricSystem>("VampiricSystem");
    registry.Add<Ecs::Umpire::LifestealSystem>("LifestealSystem");
}

} // namespace Registries
