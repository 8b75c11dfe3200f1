// The character's auras: the queue, the refresh pass and the player's sound of a new aura.

#include "character/auras/AuraSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterCharacterAuras(Composition::Registry& registry) {
    registry.Add<Ecs::Umpire::AuraModificationSystem>("AuraModificationSystem");
    registry.Add<Ecs::Umpire::AuraRefreshSystem>("AuraRefreshSystem");
    registry.Add<Ecs::Umpire::AuraModificationSoundSystem>("AuraModificationSoundSystem");
}

} // namespace Registries
