// The House chapter's steps as its installer binds them. The storage crate's three steps, the
// dialogue closed after the dog was shown and the empty step are bound by no installer, so they
// have no line here.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/chapters/house/HouseDogTutorialSteps.h"
#include "progression/tutorial/chapters/house/HouseDoorTutorialSteps.h"
#include "progression/tutorial/chapters/house/HouseLeavingTutorialSteps.h"
#include "progression/tutorial/chapters/house/HouseShelfTutorialSteps.h"
#include "progression/tutorial/chapters/house/HouseShovelTutorialSteps.h"

namespace Registries {

// Adds the bound House steps to the registry passed in, one type per line, each with a string that
// repeats its class name. The compiler checks the type argument but not the string, so renaming a
// class means changing its string by hand to keep the two alike.
void RegisterHouseChapter(Composition::Registry& registry) {
    using namespace Ecs::Tutorial::House;
    using namespace Ecs::Tutorial::House::GoToDoorSteps;
    // The two using directives above let these lines name steps from either namespace without a
    // qualifier; a class name found in both would be ambiguous and stop the build.
    registry.Add<HouseWaitHudAfterShowCarTutorialStep>("HouseWaitHudAfterShowCarTutorialStep");
    registry.Add<HouseShowNeedGetIntoHouseTutorialStep>("HouseShowNeedGetIntoHouseTutorialStep");
    registry.Add<HouseGoToFirstHouseTutorialStep>("HouseGoToFirstHouseTutorialStep");
    registry.Add<HouseGoToFirstHouseOpenDoorTutorialStep>("HouseGoToFirstHouseOpenDoorTutorialStep");
    // The lines are not in order of play: the shelf's pick-up stands before its opening, and the
    // walk to the shelf comes later still.
    registry.Add<HousePickUpAllFirstShelfTutorialStep>("HousePickUpAllFirstShelfTutorialStep");
    registry.Add<HouseOpenFirstShelfTutorialStep>("HouseOpenFirstShelfTutorialStep");
    registry.Add<HouseOpenDogDialogue2TutorialStep>("HouseOpenDogDialogue2TutorialStep");
    registry.Add<HouseGoToFirstShelfTutorialStep>("HouseGoToFirstShelfTutorialStep");
    registry.Add<HouseDismantleBarricadeTutorialStep>("HouseDismantleBarricadeTutorialStep");
    registry.Add<HouseGoToFirstBarricadeTutorialStep>("HouseGoToFirstBarricadeTutorialStep");
    registry.Add<HouseGoToShovelTutorialStep>("HouseGoToShovelTutorialStep");
    registry.Add<HousePickUpShovelTutorialStep>("HousePickUpShovelTutorialStep");
    registry.Add<HouseHealDogTutorialStep>("HouseHealDogTutorialStep");
    registry.Add<HouseGoHomePressTutorialStep>("HouseGoHomePressTutorialStep");
    registry.Add<HouseGotoMapPressTutorialStep>("HouseGotoMapPressTutorialStep");
    registry.Add<HouseGotoMapTutorialStep>("HouseGotoMapTutorialStep");
    registry.Add<HousePauseBeforeGoToBaseTutorialStep>("HousePauseBeforeGoToBaseTutorialStep");
    registry.Add<HousePressAutoGotoMapTutorialStep>("HousePressAutoGotoMapTutorialStep");
    // Differs from the dialogue closed after the dog was shown, which stays unbound; this one
    // belongs to the healing.
    registry.Add<HouseCloseDialogueAfterHealDogTutorialStep>("HouseCloseDialogueAfterHealDogTutorialStep");
    registry.Add<HouseGoToDogTutorialStep>("HouseGoToDogTutorialStep");
    // Separate from HousePauseBeforeGoToBaseTutorialStep above, though both names end alike; each
    // needs its own line.
    registry.Add<HouseGoToBaseTutorialStep>("HouseGoToBaseTutorialStep");
}

} // namespace Registries
