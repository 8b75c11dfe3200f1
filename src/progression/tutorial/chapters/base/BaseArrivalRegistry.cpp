// The Base chapter's arrival, the first chest and the first fight as its installer binds them.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/chapters/base/BaseArrivalTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseFirstFightTutorialSteps.h"

namespace Registries {

// The classes come from two namespaces, and the using directives stay inside the function so that
// neither leaks into the rest of Registries. Each text repeats the class name without its
// namespace; the compiler does not compare the two, so a rename has to touch both or the text
// keeps the old name.
void RegisterBaseArrival(Composition::Registry& registry) {
    using namespace Ecs::Duderos::Tutorial;
    using namespace Ecs::Tutorial::Base;
    // This step lives in Ecs::Duderos::Tutorial, while the coins offer step after it lives in
    // Ecs::Tutorial::Base; the unqualified names work only because both namespaces are opened
    // above.
    registry.Add<BaseGiveFreeReviveKitTutorialStep>("BaseGiveFreeReviveKitTutorialStep");
    registry.Add<ResetCoinsOfferTutorialStep>("ResetCoinsOfferTutorialStep");
    registry.Add<BaseOpenFirstDialogueTutorialStep>("BaseOpenFirstDialogueTutorialStep");
    registry.Add<BaseWaitRateUsTutorialStep>("BaseWaitRateUsTutorialStep");
    registry.Add<BaseWaitRateUsCompleteTutorialStep>("BaseWaitRateUsCompleteTutorialStep");
    registry.Add<BaseHolderHoldJoystickTutorialStep>("BaseHolderHoldJoystickTutorialStep");
    registry.Add<BaseGoToHolderTutorialStep>("BaseGoToHolderTutorialStep");
    registry.Add<BaseWaitHudStartDialogueTutorialStep>("BaseWaitHudStartDialogueTutorialStep");
    registry.Add<BaseOpenHolderTutorialStep>("BaseOpenHolderTutorialStep");
    registry.Add<BaseDiderStartDialogueTutorialStep>("BaseDiderStartDialogueTutorialStep");
    registry.Add<BaseHolderPickUpAllTutorialStep>("BaseHolderPickUpAllTutorialStep");
    registry.Add<BaseWaitOpenHudAfterDialogueDiderTutorialStep>("BaseWaitOpenHudAfterDialogueDiderTutorialStep");
    registry.Add<BaseHoldJoystickToMoveTutorialStep>("BaseHoldJoystickToMoveTutorialStep");
    registry.Add<BaseGoToWeaponTutorialStep>("BaseGoToWeaponTutorialStep");
    registry.Add<BaseTakeWeaponTutorialStep>("BaseTakeWeaponTutorialStep");
    registry.Add<BaseRotateCameraTutorialStep>("BaseRotateCameraTutorialStep");
    // The class name ends in "TutorialBase" where its neighbours end in "TutorialStep", and the
    // text follows the class exactly.
    registry.Add<BaseGoToEnemyTutorialBase>("BaseGoToEnemyTutorialBase");
    registry.Add<BaseKillFirstEnemyTutorialStep>("BaseKillFirstEnemyTutorialStep");
    registry.Add<BaseOpenDiderDialogueAfterKillingFirstEnemyTutorialStep>(
        "BaseOpenDiderDialogueAfterKillingFirstEnemyTutorialStep");
    registry.Add<BaseSelectInputNameFieldTutorialStep>("BaseSelectInputNameFieldTutorialStep");
    registry.Add<BaseConfirmInputNameFieldTutorialStep>("BaseConfirmInputNameFieldTutorialStep");
}

} // namespace Registries
