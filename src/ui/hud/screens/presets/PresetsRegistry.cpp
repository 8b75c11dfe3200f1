/*
 * Adds the preset update to the registry under the same name as in PresetsInstallables.h.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/hud/screens/presets/UpdatePresetSystem.h"

namespace Registries {

void RegisterPresets(Composition::Registry& registry) {
    registry.Add<Ui::Hud::UpdatePresetSystem>("UpdatePresetSystem");
}

} // namespace Registries
