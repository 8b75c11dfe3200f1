#include "platform/di/catalog/Registration.h"
#include "services/settings/pause/PauseController.h"

namespace Registries {

void RegisterPause(Composition::Registry& registry) { registry.Add<GameSettings::PauseController>("PauseController"); }

} // namespace Registries
