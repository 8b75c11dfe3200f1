// The tutorial's machinery as the chapters, the gameplay and the world-map scenes bind it: the step
// runner, the chapter's switch-off, the utility steps, the inventory filler and the result screen's
// blocker. The composition binds them.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/runner/TutorialArraySystem.h"
#include "progression/tutorial/runner/TutorialBlockers.h"
#include "progression/tutorial/runner/TutorialChapterSystems.h"
#include "progression/tutorial/runner/TutorialInventoryFiller.h"
#include "progression/tutorial/runner/TutorialUtilitySteps.h"

namespace Registries {

void RegisterTutorialRunner(Composition::Registry& registry) {
    using namespace Ecs::Duderos::Tutorial;
    registry.Add<DeactivateTutorialOnSceneChangeSystem>("DeactivateTutorialOnSceneChangeSystem");
    registry.Add<TutorialLastStep>("TutorialLastStep");
    registry.Add<BlockTutorTutorialStep>("BlockTutorTutorialStep");
    registry.Add<ResetTutorTutorialStep>("ResetTutorTutorialStep");
    registry.Add<SaveOffersQueueTutorialStep>("SaveOffersQueueTutorialStep");
    registry.Add<TutorialInventoryFiller>("TutorialInventoryFiller");
    registry.Add<TutorialArraySystem>("TutorialArraySystem");
    registry.Add<TutorialGoToMapBlocker>("TutorialGoToMapBlocker");
    registry.Add<ActivateTutorialSystem>("ActivateTutorialSystem");
    registry.Add<InitializeTutorialSystem>("InitializeTutorialSystem");
}

} // namespace Registries
