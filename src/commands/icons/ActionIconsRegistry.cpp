// The action icon systems' and the radio badge's bindable classes. The composition includes this
// file into its registry.

#include "commands/icons/ActionIconSystems.h"
#include "commands/icons/RadioActionSystems.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds the icon systems and the radio badge classes to the registry that the caller passes in, one
// Add call for each class. The template argument carries the full type, while the string is the
// bare class name, so a renamed class needs its string changed by hand. The calls are in
// alphabetical order, and the names match those in ActionIconsInstallables.h, which lists the same
// classes. RadioActionSetter has to stay among them along with the radio systems that work through
// it.
void RegisterActionIcons(Composition::Registry& registry) {
    registry.Add<Ecs::Structures::ActionBacklightSystem>("ActionBacklightSystem");
    registry.Add<Ecs::Structures::CommandResultIconUiSystem>("CommandResultIconUiSystem");
    registry.Add<Ecs::Actions::OnHideBackgroundIconChangedSystem>("OnHideBackgroundIconChangedSystem");
    registry.Add<Ecs::Structures::OnHideBackgroundIconIdChangedActionsSystem>(
        "OnHideBackgroundIconIdChangedActionsSystem");
    registry.Add<Ecs::Actions::OnIconChangedActionsSystem>("OnIconChangedActionsSystem");
    registry.Add<Ecs::Structures::OnIconIdChangedActionsSystem>("OnIconIdChangedActionsSystem");
    registry.Add<Ecs::Actions::OnNoBackgroundIconChangedActionSystem>("OnNoBackgroundIconChangedActionSystem");
    registry.Add<Ecs::Structures::RadioActionAddedUpdateSystem>("RadioActionAddedUpdateSystem");
    registry.Add<Ecs::Structures::RadioActionSetter>("RadioActionSetter");
    registry.Add<Ecs::Structures::RadioAvailableUpdateActionsListener>("RadioAvailableUpdateActionsListener");
    registry.Add<Ecs::Structures::RadioQuestCompletedActionSystem>("RadioQuestCompletedActionSystem");
    registry.Add<Ecs::Structures::RadioQuestReadyToCompleteActionSystem>("RadioQuestReadyToCompleteActionSystem");
    registry.Add<Ecs::Structures::RadioStateUpdatedRadioActionsSystem>("RadioStateUpdatedRadioActionsSystem");
    registry.Add<Ecs::Structures::WorldIconRefreshPositionSystem>("WorldIconRefreshPositionSystem");
}

} // namespace Registries
