// The Base chapter from quest 7 to the dog's first search as its installer binds them, in its order.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/chapters/base/BaseQuestTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseScoutTutorialSteps.h"
#include "progression/tutorial/chapters/base/BaseWorkshopTutorialSteps.h"

namespace Registries {

// Adds the steps one by one, each as a type with its class name, without namespaces, written out
// as a string. The string is a literal, so renaming a class leaves it behind: the two agree only
// while both are edited together. The calls do not follow the rows' numbers; the water filler's
// 15040, for one, comes ahead of the workbench's 12010.
void RegisterBaseWorkshop(Composition::Registry& registry) {
    using namespace Ecs::Duderos::Tutorial;
    namespace Base = Ecs::Tutorial::Base;
    namespace Water = Ecs::Duderos::Tutorial::WaterCatcher;
    namespace Dog = Ecs::Duderos::Tutorial::DogTutorial;
    namespace Nails = Ecs::Duderos::Tutorial::CraftNails;
    namespace Scout = Ecs::Duderos::Tutorial::Quest5;
    registry.Add<BaseAfterDogGotoDiderTutorialStep>("BaseAfterDogGotoDiderTutorialStep");
    registry.Add<BaseAfterDogOpenDialogTutorialStep>("BaseAfterDogOpenDialogTutorialStep");
    registry.Add<BaseAfterHouseOpenDialogTutorialStep>("BaseAfterHouseOpenDialogTutorialStep");
    registry.Add<BaseAfterWaterFillerGotoDiderTutorialStep>("BaseAfterWaterFillerGotoDiderTutorialStep");
    registry.Add<BaseAfterWaterFillerOpenDialogTutorialStep>("BaseAfterWaterFillerOpenDialogTutorialStep");
    registry.Add<BaseAfterWorkbenchGotoDiderTutorialStep>("BaseAfterWorkbenchGotoDiderTutorialStep");
    registry.Add<BaseAfterWorkbenchOpenDialogTutorialStep>("BaseAfterWorkbenchOpenDialogTutorialStep");
    registry.Add<BaseComeBackFromForestGotoDiderTutorialStep>("BaseComeBackFromForestGotoDiderTutorialStep");
    registry.Add<BaseComeBackFromForestOpenDialogTutorialStep>("BaseComeBackFromForestOpenDialogTutorialStep");
    registry.Add<BaseOpenDailyTutorialStep>("BaseOpenDailyTutorialStep");
    registry.Add<BaseCheckQuestTutorialStep>("BaseCheckQuestTutorialStep");
    registry.Add<BaseToHomeGotoExitToMapPressButtonTutorialStep>("BaseToHomeGotoExitToMapPressButtonTutorialStep");
    registry.Add<BaseToHomeGotoExitToMapTutorialStep>("BaseToHomeGotoExitToMapTutorialStep");
    registry.Add<BaseToHomePressAutoGotoMapTutorialStep>("BaseToHomePressAutoGotoMapTutorialStep");
    // Row 15040, apart from the water filler's other building window steps, which come further
    // down. It passes at once when the build total is already above 0.
    registry.Add<BaseBuildingBuildWaterFillerTutorialStep>("BaseBuildingBuildWaterFillerTutorialStep");
    // Spelled out in full because it lives under WaterFiller, while the hold and open steps after
    // it live under WaterCatcher, which the Water alias names. The strings differ in case too:
    // Goto here, GoTo in the next one.
    registry.Add<WaterFiller::GotoWaterFiller::BaseGotoWaterFillerTutorialStep>("BaseGotoWaterFillerTutorialStep");
    registry.Add<Water::GotoWaterCatcher::BaseGoToWaterFillerHoldJoystickTutorialStep>(
        "BaseGoToWaterFillerHoldJoystickTutorialStep");
    registry.Add<Water::GotoWaterCatcher::BaseOpenWaterFillerTutorialStep>("BaseOpenWaterFillerTutorialStep");
    // Row 16070, added ahead of 16050 and 16060. Closing belongs to the close panel family, while
    // crafting and taking share AWaterStep and its tests of queue and window.
    registry.Add<Water::CraftWater::BaseClosePanelAfterCraftWaterTutorialStep>(
        "BaseClosePanelAfterCraftWaterTutorialStep");
    registry.Add<Water::CraftWater::BaseCraftWaterRecipeTutorialStep>("BaseCraftWaterRecipeTutorialStep");
    registry.Add<Water::CraftWater::BaseTakeWaterTutorialStep>("BaseTakeWaterTutorialStep");
    registry.Add<Dog::BaseGoToDogTutorialStep>("BaseGoToDogTutorialStep");
    // Row 13060 stands among the dog's steps; the nails' rows 13040, 13050 and 13070 are added
    // further down.
    registry.Add<Nails::BaseTakeNailsTutorialStep>("BaseTakeNailsTutorialStep");
    registry.Add<Dog::BaseOpenDogTutorialStep>("BaseOpenDogTutorialStep");
    registry.Add<Dog::BaseUnlockDogTutorialStep>("BaseUnlockDogTutorialStep");
    registry.Add<Scout::AddFirstItemTutorialStep>("AddFirstItemTutorialStep");
    registry.Add<Scout::BaseScoutClosePanelTutorialStep>("BaseScoutClosePanelTutorialStep");
    registry.Add<Scout::ScoutSelectFirstItemTutorialStep>("ScoutSelectFirstItemTutorialStep");
    registry.Add<Dog::BaseScoutAcceptBranchAndRopeTutorialStep>("BaseScoutAcceptBranchAndRopeTutorialStep");
    registry.Add<Nails::BaseSelectNailsRecipeTutorialStep>("BaseSelectNailsRecipeTutorialStep");
    registry.Add<Nails::BaseCraftNailsRecipeTutorialStep>("BaseCraftNailsRecipeTutorialStep");
    registry.Add<Nails::BaseClosePanelAfterCraftNailsTutorialStep>("BaseClosePanelAfterCraftNailsTutorialStep");
    // The closing step waits for the HUD and does not look at the build total, unlike the open,
    // select and filter steps that follow it.
    registry.Add<BaseBuildingCloseWaterFillerTutorialStep>("BaseBuildingCloseWaterFillerTutorialStep");
    registry.Add<BaseBuildingOpenWaterFillerTutorialStep>("BaseBuildingOpenWaterFillerTutorialStep");
    registry.Add<BaseBuildingSelectWaterFillerTutorialStep>("BaseBuildingSelectWaterFillerTutorialStep");
    // The string follows the class name, which has no Base prefix, and not the row's name,
    // BaseBuildingWaterFillerSelectFilters, which has one.
    registry.Add<BuildingWaterFillerSelectFiltersTutorialStep>("BuildingWaterFillerSelectFiltersTutorialStep");
    // The workbench's five building window steps mirror the water filler's: the same templates and
    // bases, given WorkbenchStation in place of WaterFillerStation where a station is needed.
    registry.Add<BaseBuildingBuildWorkbenchTutorialStep>("BaseBuildingBuildWorkbenchTutorialStep");
    registry.Add<BaseBuildingCloseWorkbenchTutorialStep>("BaseBuildingCloseWorkbenchTutorialStep");
    registry.Add<BaseBuildingOpenWorkbenchTutorialStep>("BaseBuildingOpenWorkbenchTutorialStep");
    registry.Add<BaseBuildingSelectWorkbenchTutorialStep>("BaseBuildingSelectWorkbenchTutorialStep");
    registry.Add<BuildingWorkbenchSelectFiltersTutorialStep>("BuildingWorkbenchSelectFiltersTutorialStep");
    // Workbench is a namespace here. The building id of the same name sits inside Workshop, which
    // the using directive does not open, so the two do not clash.
    registry.Add<Workbench::GotoWorkbench::BaseGotoWorkbenchTutorialStep>("BaseGotoWorkbenchTutorialStep");
    registry.Add<BuildWorkbench::BaseGoToWorkbenchHoldJoystickTutorialStep>(
        "BaseGoToWorkbenchHoldJoystickTutorialStep");
    registry.Add<BuildWorkbench::BaseOpenWorkbenchTutorialStep>("BaseOpenWorkbenchTutorialStep");
    // These need the Base alias: they belong to Ecs::Tutorial::Base, a different namespace from
    // the Ecs::Duderos::Tutorial opened above.
    registry.Add<Base::BaseQuest7GotoExitToMapTutorialStep>("BaseQuest7GotoExitToMapTutorialStep");
    registry.Add<Base::BaseQuest7StartedTutorialStep>("BaseQuest7StartedTutorialStep");
    registry.Add<Base::BaseAfterForestQuest7CompleteTutorialStep>("BaseAfterForestQuest7CompleteTutorialStep");
}

} // namespace Registries
