// The action selection, tap and highlight systems and the camera's drag handler, as the gameplay

#include "commands/selection/ActionInteractionSystems.h"
#include "commands/selection/ActionVisibilitySoundSystem.h"
#include "commands/selection/ActionVisionSystem.h"
#include "commands/selection/CameraSwipeHandler.h"
#include "commands/selection/HighlightIconUi.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// The compiler checks the type in each call but not the string beside it, so a misspelt name still
// builds. Each string repeats the class name without its namespace. BotVisionSystem and
// PlayerGotoHandler are left out, as no scene binds them.
void RegisterSelection(Composition::Registry& registry) {
    registry.Add<Ecs::Structures::ActionIconInteractedActionsSystem>("ActionIconInteractedActionsSystem");
    registry.Add<Ecs::Structures::ActionInteractedSystem>("ActionInteractedSystem");
    registry.Add<Ecs::Handlers::CameraSwipeHandler>("CameraSwipeHandler");
    registry.Add<Ecs::Structures::ActionVisionSystem>("ActionVisionSystem");
    registry.Add<Ecs::Structures::ActionVisibilitySoundSystem>("ActionVisibilitySoundSystem");
    registry.Add<Ecs::Structures::GameActionInRadiusSystem>("GameActionInRadiusSystem");
    registry.Add<Ecs::Structures::HighlightIconUiSystem>("HighlightIconUiSystem");
    // HighlightIconUiSystem knows its listeners only as IHighlightedActionListener pointers, so
    // this class has its own entry.
    registry.Add<Ecs::Structures::HighlightIconUiListener>("HighlightIconUiListener");
}

} // namespace Registries
