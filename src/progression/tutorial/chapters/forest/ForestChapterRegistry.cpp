// The Forest chapter's steps and its result-screen line as its installer binds them. The rope taken
// from the workbench is bound by no installer, so it has no line here.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/chapters/forest/ForestTutorialRangS.h"
#include "progression/tutorial/chapters/forest/ForestTutorialSteps.h"

namespace Registries {

void RegisterForestChapter(Composition::Registry& registry) {
    using namespace Ecs::Duderos::Tutorial;
    using namespace Ecs::Tutorial::Forest;
    registry.Add<Ecs::Duderos::Tutorial::Forest::ForestTutorialRangS>("ForestTutorialRangS");
    registry.Add<ForestPressAutoGotoMapTutorialStep>("ForestPressAutoGotoMapTutorialStep");
    registry.Add<ForestGotoMapTutorialStep>("ForestGotoMapTutorialStep");
    registry.Add<ForestPickUpAllTentTutorialStep>("ForestPickUpAllTentTutorialStep");
    registry.Add<StartForestTutorialTutorialStep>("StartForestTutorialTutorialStep");
    registry.Add<ForestOpenTentTutorialStep>("ForestOpenTentTutorialStep");
    registry.Add<ForestGoToTentTutorialStep>("ForestGoToTentTutorialStep");
    registry.Add<FindNearestTreeTutorialStep>("FindNearestTreeTutorialStep");
    registry.Add<ForestWaitCompleteQuest7TutorialStep>("ForestWaitCompleteQuest7TutorialStep");
    registry.Add<ForestPreCompleteTutorialStep>("ForestPreCompleteTutorialStep");
    registry.Add<ForestGotoMapPressTutorialStep>("ForestGotoMapPressTutorialStep");
    registry.Add<ForestGoHomePressTutorialStep>("ForestGoHomePressTutorialStep");
}

} // namespace Registries
