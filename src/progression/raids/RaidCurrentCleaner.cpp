#include "progression/raids/RaidCurrentCleaner.h"

#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"

namespace Ecs::Raids {

void RaidCurrentCleaner::OnSceneStateChanged(SceneEntity&, ::Zelk::Scenes::ESceneState state) {
    if (state != ::Zelk::Scenes::ESceneState::PrepareToUnload) return;
    // The entry's own flag: the context's setter would destroy the entity that holds it.
    if (RaidEntity* entry = _raids.Context().currentEntity()) entry->isCurrent(false);
}

} // namespace Ecs::Raids
