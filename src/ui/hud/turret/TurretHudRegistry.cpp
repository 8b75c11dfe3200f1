// The turret's play screen: its window, panel, model and the drags that turn the turret.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/turret/TurretHud.h"

namespace Registries {

void RegisterTurretHud(Composition::Registry& registry) {
    registry.Add<Ui::TurretHud::TurretHudWindow>("TurretHudWindow");
    Tarvesk::Windows::AddPanel<Ui::TurretHud::TurretHudPanel>(registry, "TurretHudPanel");
    registry.Add<Ui::TurretHud::TurretHudPanelModel>("TurretHudPanelModel");
    registry.Add<Ui::TurretHud::TurretRotationHandler>("TurretRotationHandler");
}

} // namespace Registries
