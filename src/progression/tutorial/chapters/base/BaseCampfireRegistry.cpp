// The Base chapter's campfire and the first meal as its installer binds them, in its order.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/chapters/base/BaseCampfireTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseMealTutorialSteps.h"

namespace Registries {

// Binds the steps of the talks with Dider, the campfire's building and cooking, and the meal to
// the registry. Each string repeats the class name without its namespace and does not follow a
// class rename by itself. The calls do not follow the steps' row numbers: 5010 is bound before
// 4010, so a line's place here should not be read as the order of play. The two using declarations
// reach steps in nested namespaces, and the Base alias marks those from Ecs::Tutorial::Base.
void RegisterBaseCampfire(Composition::Registry& registry) {
    using namespace Ecs::Duderos::Tutorial;
    using Ecs::Duderos::Tutorial::Campfire::BaseOpenDiderDialogueAfterRepairCampfireTutorialStep;
    using Ecs::Duderos::Tutorial::CraftMeat::BaseSelectMeatRecipeTutorialStep;
    namespace Base = Ecs::Tutorial::Base;
    registry.Add<BaseGoToCampfireHoldJoystickTutorialStep>("BaseGoToCampfireHoldJoystickTutorialStep");
    registry.Add<BaseGotoCampfireTutorialStep>("BaseGotoCampfireTutorialStep");
    registry.Add<BaseOpenCampfireTutorialStep>("BaseOpenCampfireTutorialStep");
    // Shares row number 5020 with BaseGotoCampfireTutorialStep, as the next step shares 5010 with
    // the campfire's joystick run; the names tell each pair apart.
    registry.Add<BaseCloseTalkToDiderTutorialStep>("BaseCloseTalkToDiderTutorialStep");
    registry.Add<BaseOpenDiderDialogueAfterRepairCampfireTutorialStep>(
        "BaseOpenDiderDialogueAfterRepairCampfireTutorialStep");
    registry.Add<BaseSelectMeatRecipeTutorialStep>("BaseSelectMeatRecipeTutorialStep");
    // Taking the meat (5060) is bound ahead of cooking it (5050).
    registry.Add<BaseTakeMeatTutorialStep>("BaseTakeMeatTutorialStep");
    registry.Add<BaseCraftMeatRecipeTutorialStep>("BaseCraftMeatRecipeTutorialStep");
    registry.Add<BaseBuildingSelectFiltersTutorialStep>("BaseBuildingSelectFiltersTutorialStep");
    registry.Add<Base::BaseGoToDiderHoldJoystickTutorialStep>("BaseGoToDiderHoldJoystickTutorialStep");
    registry.Add<Base::BaseGoToDiderTutorialStep>("BaseGoToDiderTutorialStep");
    registry.Add<Base::BaseOpenDiderDialogueTutorialStep>("BaseOpenDiderDialogueTutorialStep");
    // The names with a 2 belong to the second talk, rows 4210 to 4240. They reuse the first talk's
    // base classes but are types of their own, so each has its own binding.
    registry.Add<Base::BasePauseOpenDiderDialogue2TutorialStep>("BasePauseOpenDiderDialogue2TutorialStep");
    registry.Add<Base::BasePauseOpenDiderDialogueTutorialStep>("BasePauseOpenDiderDialogueTutorialStep");
    registry.Add<Base::BaseWaitCloseDialogueTutorialStep>("BaseWaitCloseDialogueTutorialStep");
    registry.Add<Base::BaseGoToDider2TutorialStep>("BaseGoToDider2TutorialStep");
    registry.Add<Base::BaseGoToDiderHoldJoystick2TutorialStep>("BaseGoToDiderHoldJoystick2TutorialStep");
    registry.Add<Base::BaseWaitCloseDialogue2TutorialStep>("BaseWaitCloseDialogue2TutorialStep");
    registry.Add<Base::BaseOpenDiderDialogue2TutorialStep>("BaseOpenDiderDialogue2TutorialStep");
    registry.Add<BaseCloseCampfireTutorialStep>("BaseCloseCampfireTutorialStep");
    registry.Add<Base::BaseInventoryCloseTutorialStep>("BaseInventoryCloseTutorialStep");
    registry.Add<Base::BaseSelectGrilledMeatTutorialStep>("BaseSelectGrilledMeatTutorialStep");
    registry.Add<BaseBuildingBuildCampfireTutorialStep>("BaseBuildingBuildCampfireTutorialStep");
    registry.Add<BaseBuildingCloseTutorialStep>("BaseBuildingCloseTutorialStep");
    registry.Add<BaseBuildingOpenTutorialStep>("BaseBuildingOpenTutorialStep");
    registry.Add<BaseBuildingSelectCampfireTutorialStep>("BaseBuildingSelectCampfireTutorialStep");
    registry.Add<Base::BaseOpenInventoryWindowTutorialStep>("BaseOpenInventoryWindowTutorialStep");
    registry.Add<Base::BaseUseGrilledMeatTutorialStep>("BaseUseGrilledMeatTutorialStep");
}

} // namespace Registries
