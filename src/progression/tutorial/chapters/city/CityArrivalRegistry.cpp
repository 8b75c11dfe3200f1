// The City chapter's arrival, first kill and gate as its installer binds them. The weapon pick-up
// step (CityTakeWeaponTutorialStep) is built but bound by no installer, so it has no line here.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/chapters/city/CityArrivalTutorialSteps.h"
#include "progression/tutorial/chapters/city/CityFirstKillTutorialSteps.h"
#include "progression/tutorial/chapters/city/CityGateTutorialSteps.h"

namespace Registries {

// Adds 26 steps to the caller's registry and keeps no state of its own. Each line gives the class
// twice, as a type and as text. The compiler checks the type but not the text against it, so a
// renamed class needs both changed.
void RegisterCityArrival(Composition::Registry& registry) {
    using namespace Ecs::Tutorial::City;
    // From here to CityWaitCloseDialogueTutorialStep the lines follow the ascending numbers of the
    // steps' rows, 5, 6, 8, 9, 10, 20, 30, 40 and 50. Keeping a new step at its number's place
    // lets this list be compared with the rows in the header.
    registry.Add<CitySendStartTutorialAnalyticsTutorialStep>("CitySendStartTutorialAnalyticsTutorialStep");
    registry.Add<CityCreateFirstQuestTutorialStep>("CityCreateFirstQuestTutorialStep");
    registry.Add<CityGoToEllieHoldJoystickTutorialStep>("CityGoToEllieHoldJoystickTutorialStep");
    registry.Add<CityPlayerEnterInFirstTriggerTutorialStep>("CityPlayerEnterInFirstTriggerTutorialStep");
    registry.Add<CityEllieMoveToStartPointTutorialStep>("CityEllieMoveToStartPointTutorialStep");
    registry.Add<CityGoToEllieTutorialStep>("CityGoToEllieTutorialStep");
    registry.Add<CityActivateFirstCameraTutorialStep>("CityActivateFirstCameraTutorialStep");
    registry.Add<CityPauseFirstDialogueWithEllieTutorialStep>("CityPauseFirstDialogueWithEllieTutorialStep");
    registry.Add<CityWaitCloseDialogueTutorialStep>("CityWaitCloseDialogueTutorialStep");
    // The steps from here on are not declared in CityArrivalTutorialSteps.h; they rely on the
    // first kill and gate headers included above.
    registry.Add<CityShowStealthAttackInfoWaitEnterTriggerTutorialStep>(
        "CityShowStealthAttackInfoWaitEnterTriggerTutorialStep");
    registry.Add<CityShowStealthAttackInfoMessageTutorialStep>("CityShowStealthAttackInfoMessageTutorialStep");
    registry.Add<CityOpenHudTutorialStep>("CityOpenHudTutorialStep");
    registry.Add<CitySelectCrouchTutorialStep>("CitySelectCrouchTutorialStep");
    registry.Add<CityGoToEnemyTutorialStep>("CityGoToEnemyTutorialStep");
    registry.Add<CitySelectWeaponTutorialStep>("CitySelectWeaponTutorialStep");
    registry.Add<CityKillFirstEnemyTutorialStep>("CityKillFirstEnemyTutorialStep");
    registry.Add<CityDialogueAfterFirstKillTutorialStep>("CityDialogueAfterFirstKillTutorialStep");
    // This name and the next spell "Goto" with a small t, unlike CityGoToEnemyTutorialStep, and
    // the text has to keep that spelling to match the type.
    registry.Add<CityGotoGateWaitJoystickTutorialStep>("CityGotoGateWaitJoystickTutorialStep");
    registry.Add<CityGotoGateTutorialStep>("CityGotoGateTutorialStep");
    registry.Add<CityOpenGateTutorialStep>("CityOpenGateTutorialStep");
    registry.Add<CityKillGateTutorialStep>("CityKillGateTutorialStep");
    registry.Add<CityLockExperienceTutorialStep>("CityLockExperienceTutorialStep");
    registry.Add<CityEvaMoveToPointTutorialStep>("CityEvaMoveToPointTutorialStep");
    registry.Add<CityActivateGateCameraTutorialStep>("CityActivateGateCameraTutorialStep");
    registry.Add<CityEvaOpenDialogueAfterOpenGateTutorialStep>("CityEvaOpenDialogueAfterOpenGateTutorialStep");
    // Differs from the earlier CityWaitCloseDialogueTutorialStep only by the digit, which belongs
    // in both the type and the text.
    registry.Add<CityWaitCloseDialogue2TutorialStep>("CityWaitCloseDialogue2TutorialStep");
}

} // namespace Registries
