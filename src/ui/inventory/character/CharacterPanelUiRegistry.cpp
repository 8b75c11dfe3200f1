// The character panel's classes as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/inventory/character/CharacterPanel.h"
#include "ui/inventory/character/CharacterPanelPresenter.h"
#include "ui/inventory/character/CharacterPanelSystems.h"

namespace Registries {

// Each class is paired with a string equal to its unqualified name. The string is a separate
// literal, so renaming a class does not change it, and both have to be kept in step by hand.
void RegisterCharacterPanelUi(Composition::Registry& registry) {
    registry.Add<Ui::Organizers::CharacterAmmoPanel>("CharacterAmmoPanel");
    registry.Add<Ui::Organizers::CharacterBonusSetPanel>("CharacterBonusSetPanel");
    registry.Add<Ui::Organizers::CharacterCellDrawerPanelSystem>("CharacterCellDrawerPanelSystem");
    // The panel itself goes in through the window framework's AddPanel, unlike its presenter,
    // sub-panels, factory and systems, which use the registry's plain Add.
    Tarvesk::Windows::AddPanel<Ui::Organizers::CharacterPanel>(registry, "CharacterPanel");
    registry.Add<Ui::Organizers::CharacterPanelCellDrawerFactory>("CharacterPanelCellDrawerFactory");
    registry.Add<Ui::Organizers::CharacterPanelDrawerBuildSystem>("CharacterPanelDrawerBuildSystem");
    registry.Add<Ui::Organizers::CharacterPanelPresenter>("CharacterPanelPresenter");
    registry.Add<Ui::Organizers::CharacterStatusPanelSystem>("CharacterStatusPanelSystem");
}

} // namespace Registries
