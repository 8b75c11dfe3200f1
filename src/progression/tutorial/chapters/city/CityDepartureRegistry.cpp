// The City chapter's turret, zombie waves and departure steps, as the chapter's installer binds
// them. The composition binds them.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/chapters/city/CityDepartureSteps.h"
#include "progression/tutorial/chapters/city/CityRemoveStartingItemsStep.h"
#include "progression/tutorial/chapters/city/CityTurretSteps.h"

namespace Registries {

// Adds 27 steps to the registry passed in, under the same namespace as the arrival steps. The
// using directive is local to the function, so the short class names do not spread to the rest of
// Registries.
void RegisterCityDeparture(Composition::Registry& registry) {
    using namespace Ecs::Tutorial::City;
    // The digit is part of the class name and has to appear in the text as well. The text is a
    // plain string, so a wrong digit there would still compile.
    registry.Add<CityWaitJoystick2TutorialStep>("CityWaitJoystick2TutorialStep");
    registry.Add<CityGoToTurretTutorialStep>("CityGoToTurretTutorialStep");
    registry.Add<CityUseTurretTutorialStep>("CityUseTurretTutorialStep");
    registry.Add<CityRepairTurretTutorialStep>("CityRepairTurretTutorialStep");
    registry.Add<CityOpenDialogueAfterRepairTurretTutorialStep>("CityOpenDialogueAfterRepairTurretTutorialStep");
    registry.Add<CityWaitJoystick3TutorialStep>("CityWaitJoystick3TutorialStep");
    // The names ending in 2 are classes of their own beside CityGoToTurretTutorialStep and
    // CityUseTurretTutorialStep, so both pairs need their lines.
    registry.Add<CityGoToTurret2TutorialStep>("CityGoToTurret2TutorialStep");
    registry.Add<CityUseTurret2TutorialStep>("CityUseTurret2TutorialStep");
    registry.Add<CityDisableRainTutorialStep>("CityDisableRainTutorialStep");
    // The names numbered 1 to 3 repeat a spawn, make aggressive and kill all pattern, and the
    // first group has CityTapTurretAttackTutorialStep in between as well. When a line is copied
    // for another group, the number changes in two places, the type and the text.
    registry.Add<CitySpawnZombies1TutorialStep>("CitySpawnZombies1TutorialStep");
    registry.Add<CityMakeAggressiveZombies1TutorialStep>("CityMakeAggressiveZombies1TutorialStep");
    registry.Add<CityTapTurretAttackTutorialStep>("CityTapTurretAttackTutorialStep");
    registry.Add<CityKillAllZombies1TutorialStep>("CityKillAllZombies1TutorialStep");
    registry.Add<CitySpawnZombies2TutorialStep>("CitySpawnZombies2TutorialStep");
    registry.Add<CityMakeAggressiveZombies2TutorialStep>("CityMakeAggressiveZombies2TutorialStep");
    registry.Add<CityKillAllZombies2TutorialStep>("CityKillAllZombies2TutorialStep");
    registry.Add<CitySpawnZombies3TutorialStep>("CitySpawnZombies3TutorialStep");
    registry.Add<CityMakeAggressiveZombies3TutorialStep>("CityMakeAggressiveZombies3TutorialStep");
    registry.Add<CityKillAllZombies3TutorialStep>("CityKillAllZombies3TutorialStep");
    registry.Add<CityEllieMoveToCafeTutorialStep>("CityEllieMoveToCafeTutorialStep");
    registry.Add<CityAutoExitTurretTutorialStep>("CityAutoExitTurretTutorialStep");
    registry.Add<CityDialogueAfterKillAllZombiesTutorialStep>("CityDialogueAfterKillAllZombiesTutorialStep");
    registry.Add<CityEnableExitTutorialStep>("CityEnableExitTutorialStep");
    registry.Add<CityGoToExitTutorialStep>("CityGoToExitTutorialStep");
    registry.Add<CityFinalDialogueTutorialStep>("CityFinalDialogueTutorialStep");
    registry.Add<CityOpenComicsTutorialStep>("CityOpenComicsTutorialStep");
    // This class name ends in "Step" without "Tutorial" before it, unlike the other names in the
    // list, and its text follows the class exactly. Its header is included separately above.
    registry.Add<CityRemoveStartingItemsStep>("CityRemoveStartingItemsStep");
}

} // namespace Registries
