#include "platform/di/catalog/Registration.h"
#include "ui/hud/options/SettingsSystems.h"

namespace Registries {

void RegisterOptions(Composition::Registry& registry) {
    registry.Add<Ecs::Shared::ChangeGraphicSettingsSystem>("ChangeGraphicSettingsSystem");
    registry.Add<Ecs::Shared::ChangeFpsSettingsSystem>("ChangeFpsSettingsSystem");
}

} // namespace Registries
