// The City chapter's escort through the sleeping mutants and the tool crate, as the City's tutorial
// installer binds them. The two team switches of the battle zones are made by no installer: the
// fight steps recolour their groups themselves.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/chapters/city/CityEscortSteps.h"
#include "progression/tutorial/chapters/city/CityToolCrateSteps.h"

namespace Registries {

// Binds each step type under a string equal to its class name. The strings are typed by hand, so
// renaming a class means changing both halves of its line, and a new step class is not bound until
// a line is added here.
void RegisterCityEscort(Composition::Registry& registry) {
    using namespace Ecs::Tutorial::City;
    registry.Add<CityEvaFollowToPlayerTutorialStep>("CityEvaFollowToPlayerTutorialStep");
    registry.Add<CityEllieMoveToPointTutorialStep>("CityEllieMoveToPointTutorialStep");
    registry.Add<CityActivateEllieCameraTutorialStep>("CityActivateEllieCameraTutorialStep");
    registry.Add<CityFollowToEllieTutorialStep>("CityFollowToEllieTutorialStep");
    registry.Add<CityEllieMoveToPoint2TutorialStep>("CityEllieMoveToPoint2TutorialStep");
    // Despite the shared name, this step and CityFollowToEllie3 wait for the party to cross a gate
    // line, while the first and fourth follow Ellie until she arrives.
    registry.Add<CityFollowToEllie2TutorialStep>("CityFollowToEllie2TutorialStep");
    // The indices bound around here run 3029, 3031, 3032; row 3030 has no binding, and likewise
    // 3034 further down.
    registry.Add<CityKillAllSleepingMutants1TutorialStep>("CityKillAllSleepingMutants1TutorialStep");
    registry.Add<CityEllieMoveToPoint3TutorialStep>("CityEllieMoveToPoint3TutorialStep");
    registry.Add<CityFollowToEllie3TutorialStep>("CityFollowToEllie3TutorialStep");
    registry.Add<CityKillAllSleepingMutants2TutorialStep>("CityKillAllSleepingMutants2TutorialStep");
    registry.Add<CityEllieMoveToPoint4TutorialStep>("CityEllieMoveToPoint4TutorialStep");
    // Unlike the first follow step, this one gives Ellie no destination, so it relies on the walk
    // begun by CityEllieMoveToPoint4, index 3036.
    registry.Add<CityFollowToEllie4TutorialStep>("CityFollowToEllie4TutorialStep");
    registry.Add<CityOpenDialogueAfterFollowToEllieTutorialStep>("CityOpenDialogueAfterFollowToEllieTutorialStep");
    registry.Add<CityWaitCloseDialogue3TutorialStep>("CityWaitCloseDialogue3TutorialStep");
    registry.Add<CityEllieMoveToHelicopterTutorialStep>("CityEllieMoveToHelicopterTutorialStep");
    registry.Add<CityEvaMoveToHelicopterTutorialStep>("CityEvaMoveToHelicopterTutorialStep");
    registry.Add<CityFindNearestToolsHolderTutorialStep>("CityFindNearestToolsHolderTutorialStep");
    registry.Add<CityOpenNearestToolsHolderTutorialStep>("CityOpenNearestToolsHolderTutorialStep");
    registry.Add<CityPickUpAllToolsHolderTutorialStep>("CityPickUpAllToolsHolderTutorialStep");
}

} // namespace Registries
