// The player corpse's classes as the installers bind them. The corpse's death processor is left
// out: the scene's death processor is the backpack damage.

#include "persistence/saves/corpse/PlayerCorpse.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterCorpse(Composition::Registry& registry) {
    registry.Add<Saves::PlayerCorpseSaveProcessor>("PlayerCorpseSaveProcessor");
    registry.Add<Saves::PlayerCorpseUpdateSystem>("PlayerCorpseUpdateSystem");
    registry.Add<Saves::CreatePlayerCorpseProcessor>("CreatePlayerCorpseProcessor");
    registry.Add<Saves::PlayerCorpseContainerBuilder>("PlayerCorpseContainerBuilder");
}

} // namespace Registries
