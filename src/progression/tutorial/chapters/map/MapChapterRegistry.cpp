// The Map chapter's steps as its installer binds them. The trips to the House and back to the Base
// are bound by no installer.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/chapters/map/MapTutorialSteps.h"

namespace Registries {

void RegisterMapChapter(Composition::Registry& registry) {
    using namespace Ecs::Tutorial::MapWorld;
    registry.Add<MapForestOpenHudTutorialStep>("MapForestOpenHudTutorialStep");
    registry.Add<MapForestPressRunTutorialStep>("MapForestPressRunTutorialStep");
    registry.Add<MapLastStepTutorialStep>("MapLastStepTutorialStep");
    registry.Add<MapPressEnterForestTutorialStep>("MapPressEnterForestTutorialStep");
    registry.Add<MapWaitCompleteQuest7TutorialStep>("MapWaitCompleteQuest7TutorialStep");
    registry.Add<MapWaitStartQuest7TutorialStep>("MapWaitStartQuest7TutorialStep");
    registry.Add<StartMapTutorialTutorialStep>("StartMapTutorialTutorialStep");
    registry.Add<MapPressForestTutorialStep>("MapPressForestTutorialStep");
}

} // namespace Registries
