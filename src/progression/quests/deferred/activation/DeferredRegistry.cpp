// The deferred queue's bindable classes, as the scene installers bind them.

#include "platform/di/catalog/Registration.h"
#include "progression/quests/deferred/DeferredMessageDestroyedSystem.h"
#include "progression/quests/deferred/DeferredMessageInitializer.h"
#include "progression/quests/deferred/UpdateMessageDelaySystem.h"
#include "progression/quests/deferred/activation/ActivateDeferredMessageSystem.h"
#include "progression/quests/deferred/activation/DeferredActivateProcessors.h"
#include "progression/quests/deferred/activation/DeferredMessageHandlerProvider.h"

namespace Registries {

// The same seven names and classes stand in DeferredInstallables.h, and a change to one list does
// not reach the other. The names are plain strings: a renamed class still compiles under its old
// name.
void RegisterDeferred(Composition::Registry& registry) {
    registry.Add<Ecs::DeferredMessage::DeferredMessageInitializer>("DeferredMessageInitializer");
    // Without this system in the scene nothing here counts a Delay down, and a delayed message
    // would keep its place in the list unshown.
    registry.Add<Ecs::DeferredMessage::UpdateMessageDelaySystem>("UpdateMessageDelaySystem");
    registry.Add<Ecs::DeferredMessage::GameplayDeferredActivateProcessor>("GameplayDeferredActivateProcessor");
    registry.Add<Ecs::DeferredMessage::MapDeferredActivateProcessor>("MapDeferredActivateProcessor");
    registry.Add<Ecs::DeferredMessage::ActivateDeferredMessageSystem>("ActivateDeferredMessageSystem");
    // Building it calls Type() on the scene's handlers, so two of one type fail at construction
    // and not when a message arrives.
    registry.Add<Ecs::DeferredMessage::DeferredMessageHandlerProvider>("DeferredMessageHandlerProvider");
    registry.Add<Ecs::DeferredMessage::DeferredMessageDestroyedSystem>("DeferredMessageDestroyedSystem");
}

} // namespace Registries
