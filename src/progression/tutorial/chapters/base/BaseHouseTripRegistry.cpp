// The Base chapter from Dider's third talk to the dog following, as its installer binds them.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/chapters/base/BaseDailyDropTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseDogFollowTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseDogTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseHouseTripTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseMutationTutorialSteps.h"

namespace Registries {

// Adds the step types to the registry handed in, keeping nothing itself. Each call names the class
// twice, as the template argument and as a string with the same spelling but without its
// namespace. The compiler does not compare the two, so renaming a class means changing its string
// by hand as well.
void RegisterBaseHouseTrip(Composition::Registry& registry) {
    using namespace Ecs::Duderos::Tutorial;
    namespace Base = Ecs::Tutorial::Base;
    // The first five classes are written without a qualifier and are found in
    // Ecs::Duderos::Tutorial through the using directive. Both that directive and the Base alias
    // are local to this function and do not reach the rest of Registries.
    registry.Add<BaseEndQuest2TutorialStep>("BaseEndQuest2TutorialStep");
    registry.Add<BaseDailyDropClaimTutorialStep>("BaseDailyDropClaimTutorialStep");
    registry.Add<BaseGoToDailyDropHoldJoystickTutorialStep>("BaseGoToDailyDropHoldJoystickTutorialStep");
    registry.Add<BaseGoToDailyDropTutorialStep>("BaseGoToDailyDropTutorialStep");
    registry.Add<BaseOpenDailyDropTutorialStep>("BaseOpenDailyDropTutorialStep");
    // From here on the classes come from Ecs::Tutorial::Base, through the alias. The string drops
    // the qualifier, so a class of the same name in both namespaces would be given the same string
    // twice.
    registry.Add<Base::ResetNecrodogOfferTutorialStep>("ResetNecrodogOfferTutorialStep");
    registry.Add<Base::BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStep>(
        "BaseWaitOpenPetInventoryAfterCraftDogBackpackTutorialStep");
    registry.Add<Base::BaseAfterHealDogTutorialStep>("BaseAfterHealDogTutorialStep");
    registry.Add<Base::BaseChooseAllFilterDogBackpackTutorialStep>("BaseChooseAllFilterDogBackpackTutorialStep");
    registry.Add<Base::BaseCraftDogBackpackOpenRecipesTutorialStep>("BaseCraftDogBackpackOpenRecipesTutorialStep");
    registry.Add<Base::BaseCraftDogBackpackTutorialStep>("BaseCraftDogBackpackTutorialStep");
    registry.Add<Base::BaseGoToDogAfterCraftBackpackDogTutorialStep>("BaseGoToDogAfterCraftBackpackDogTutorialStep");
    registry.Add<Base::BaseGoToDogAfterHouseTutorialStep>("BaseGoToDogAfterHouseTutorialStep");
    // Base:: is here the namespace alias and no part of the class name, so the string begins with
    // Claim. The same goes for ResetNecrodogOfferTutorialStep above.
    registry.Add<Base::ClaimFirstDailyDropTutorialStep>("ClaimFirstDailyDropTutorialStep");
    registry.Add<Base::BaseGoToDider5TutorialStep>("BaseGoToDider5TutorialStep");
    registry.Add<Base::BaseOpenInventoryWindowDogBackpackTutorialStep>(
        "BaseOpenInventoryWindowDogBackpackTutorialStep");
    registry.Add<Base::BaseResetHouseTutorialPresetTutorialStep>("BaseResetHouseTutorialPresetTutorialStep");
    registry.Add<Base::BaseSelectDogBackpackBlueprintTutorialStep>("BaseSelectDogBackpackBlueprintTutorialStep");
    registry.Add<Base::BaseSelectDogBackpackTutorialStep>("BaseSelectDogBackpackTutorialStep");
    registry.Add<Base::BaseUseDogBackpackTutorialStep>("BaseUseDogBackpackTutorialStep");
    registry.Add<Base::BaseUseTakeFoodDogTutorialStep>("BaseUseTakeFoodDogTutorialStep");
    registry.Add<Base::BaseWaitOpenDialogue5TutorialStep>("BaseWaitOpenDialogue5TutorialStep");
    registry.Add<Base::BaseOpenDialogueAfterHealDogTutorialStep>("BaseOpenDialogueAfterHealDogTutorialStep");
    // The lines do not follow the numbers in the names: the steps for dialogue 3 come after those
    // for dialogue 5. A line's place in this list should not be read as the order of play.
    registry.Add<Base::BasePauseOpenDiderDialogue3TutorialStep>("BasePauseOpenDiderDialogue3TutorialStep");
    registry.Add<Base::BaseWaitCloseDialogue3TutorialStep>("BaseWaitCloseDialogue3TutorialStep");
    registry.Add<Base::BaseAddMutationPointTutorialStep>("BaseAddMutationPointTutorialStep");
    registry.Add<Base::BaseMutationCloseTutorialStep>("BaseMutationCloseTutorialStep");
    registry.Add<Base::BaseOpenMutationWindowTutorialStep>("BaseOpenMutationWindowTutorialStep");
    registry.Add<Base::BaseSelectMutationTutorialStep>("BaseSelectMutationTutorialStep");
    registry.Add<Base::BaseSelectUpgradeMutationButtonTutorialStep>("BaseSelectUpgradeMutationButtonTutorialStep");
    registry.Add<Base::BaseOpenDiderDialogue3TutorialStep>("BaseOpenDiderDialogue3TutorialStep");
    registry.Add<Base::BaseUpgradeMutationTutorialStep>("BaseUpgradeMutationTutorialStep");
    registry.Add<Base::BaseSelectOpenMutationsTutorialStep>("BaseSelectOpenMutationsTutorialStep");
    registry.Add<Base::BaseAddExpToNewLevelTutorialStep>("BaseAddExpToNewLevelTutorialStep");
    // Holding the joystick towards a goal and going to it are separate classes, so each has its
    // own line, as with the daily drop above.
    registry.Add<Base::BaseGoToDiderHoldJoystick3TutorialStep>("BaseGoToDiderHoldJoystick3TutorialStep");
    registry.Add<Base::BaseGoToDider3TutorialStep>("BaseGoToDider3TutorialStep");
    registry.Add<Base::BaseGoToHouseTutorialStep>("BaseGoToHouseTutorialStep");
    registry.Add<Base::BaseGotoExitToMapPressButtonTutorialStep>("BaseGotoExitToMapPressButtonTutorialStep");
    // This class has a constructor of its own taking a single needs struct, yet it is registered
    // by the same form of call as the others.
    registry.Add<Base::BasePressAutoGotoMapTutorialStep>("BasePressAutoGotoMapTutorialStep");
}

} // namespace Registries
