/*
 * Registers the player's save steps and the position system with the composition registry, each
 * class under a string key. The keys match the names that the installables header pairs with the
 * same classes.
 */
#include "persistence/saves/player/PlayerPositionSaveSystem.h"
#include "persistence/saves/player/PlayerSceneSaveProcessors.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterPlayerSaves(Composition::Registry& registry) {
    registry.Add<Saves::PlayerSkinSaveProcessor>("PlayerSkinSaveProcessor");
    registry.Add<Saves::PlayerCharacterSaveProcessor>("PlayerCharacterSaveProcessor");
    registry.Add<Saves::PlayerInventorySaveProcessor>("PlayerInventorySaveProcessor");
    registry.Add<Saves::UniqueNpcInventorySaveProcessor>("UniqueNpcInventorySaveProcessor");
    registry.Add<Saves::PlayerPositionSaveSystem>("PlayerPositionSaveSystem");
}

} // namespace Registries
