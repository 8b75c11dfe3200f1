// The tutorial's bindable classes, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/TutorialDatabase.h"

namespace Registries {

void RegisterTutorial(Composition::Registry& registry) {
    registry.Add<Ecs::Duderos::Tutorial::TutorialDatabase>("TutorialDatabase");
}

} // namespace Registries
