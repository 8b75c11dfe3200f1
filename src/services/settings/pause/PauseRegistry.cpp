/*
 * Registers the window-driven pause listener and two settings classes under text keys.
 */
#include "platform/di/catalog/Registration.h"
#include "services/settings/GameSettings.h"
#include "services/settings/pause/PauseController.h"

namespace Registries {

void RegisterPause(Composition::Registry& registry) {
    registry.Add<GameSettings::PauseController>("PauseController");
    // The two settings keys carry their namespace; the controller's key does not.
    registry.Add<GameSettings::MiscellaneousSettings>("GameSettings.MiscellaneousSettings");
    registry.Add<GameSettings::PlatformSpecificSettings>("GameSettings.PlatformSpecificSettings");
}

} // namespace Registries
