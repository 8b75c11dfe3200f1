// The Cafe chapter's steps as its installer binds them.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/chapters/cafe/CafeTutorialSteps.h"

namespace Registries {

void RegisterCafeChapter(Composition::Registry& registry) {
    using namespace Ecs::Duderos::Tutorial::Cafe;
    registry.Add<CafeOpenBarricadeTutorialStep>("CafeOpenBarricadeTutorialStep");
    registry.Add<CafeWaitCompleteQuest16TutorialStep>("CafeWaitCompleteQuest16TutorialStep");
    registry.Add<CafeWaitCompleteQuest17TutorialStep>("CafeWaitCompleteQuest17TutorialStep");
}

} // namespace Registries
