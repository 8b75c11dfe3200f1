// The tutorial's bindable classes, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/LocationNavigators.h"
#include "progression/tutorial/TutorialData.h"
#include "progression/tutorial/TutorialDatabase.h"
#include "progression/tutorial/TutorialProgressSystems.h"

namespace Registries {

// Each class is added under its bare name, without its namespace. The name is plain text that the
// compiler does not compare with the type, so a renamed class needs both edited. The last entry
// holds only constants and has no behaviour of its own.
void RegisterTutorial(Composition::Registry& registry) {
    registry.Add<Ecs::Duderos::Tutorial::TutorialDatabase>("TutorialDatabase");
    registry.Add<Ecs::Duderos::Tutorial::TutorialData>("TutorialData");
    registry.Add<Ecs::Tutorial::TutorialStepChangedUpdateActiveSystem>("TutorialStepChangedUpdateActiveSystem");
    registry.Add<Ecs::Tutorial::TutorialLocationsProgressUpdatedSystem>("TutorialLocationsProgressUpdatedSystem");
    registry.Add<Ecs::Tutorial::Forest::ForestLocationNavigator>("ForestLocationNavigator");
}

} // namespace Registries
