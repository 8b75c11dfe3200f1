/*
 * Reads the player's location once, at initialization, so the shared context must already hold it
 * by then.
 */
#include "ui/hud/screens/presets/UpdatePresetSystem.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "world/map/saves/LocationResets.h"

namespace Ui::Hud {

void UpdatePresetSystem::Initialize() {
    _resetter.ResetPreset(Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared.Context()));
}

} // namespace Ui::Hud
