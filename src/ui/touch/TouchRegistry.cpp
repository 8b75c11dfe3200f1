// The HUD's touch panels and the system that stops the joystick with the HUD, as the manifests name them.

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/touch/MoveJoystickPanel.h"
#include "ui/touch/TapToGoPanel.h"

namespace Registries {

void RegisterTouch(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::Hud::MoveJoystickPanel>(registry, "MoveJoystickPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::TapToGoPanel>(registry, "TapToGoPanel");
    registry.Add<Ui::Hud::JoystickPanelClosedStopMovementSystem>("JoystickPanelClosedStopMovementSystem");
}

} // namespace Registries
