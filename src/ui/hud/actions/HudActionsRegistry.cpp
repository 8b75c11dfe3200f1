/*
 * Adds the actions panel's two weapon listeners and six icon systems to a registry, each under a
 * string equal to its unqualified class name. Class and string are given separately, so renaming a
 * class leaves the registered name as it was.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/hud/actions/ChangeWeaponListener.h"
#include "ui/hud/actions/SceneIconSystems.h"
#include "ui/hud/actions/WeaponHudPanelListener.h"

namespace Registries {

void RegisterHudActions(Composition::Registry& registry) {
    registry.Add<Ui::Hud::WeaponHudPanelListener>("WeaponHudPanelListener");
    registry.Add<Ui::Hud::ChangeWeaponListener>("ChangeWeaponListener");
    registry.Add<Ui::Hud::CharacterEffectSystem>("CharacterEffectSystem");
    registry.Add<Ui::Hud::CanBeExecutedUpdateHudIconSystem>("CanBeExecutedUpdateHudIconSystem");
    registry.Add<Ui::Hud::HighlightIconSystem>("HighlightIconSystem");
    registry.Add<Ui::Hud::HideIconSystem>("HideIconSystem");
    registry.Add<Ui::Hud::CommandResultIconSystem>("CommandResultIconSystem");
    registry.Add<Ui::Hud::IsActiveVisibilitySystem>("IsActiveVisibilitySystem");
}

} // namespace Registries
