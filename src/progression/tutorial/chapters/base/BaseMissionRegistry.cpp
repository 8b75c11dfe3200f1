// The Base chapter's first mission, the mutant wave and the backpack as its installer binds them. The
// search step they build on (BaseSearchLootTutorialStep) is bound only through its subclasses, so it
// has no line here.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/chapters/base/BaseMissionTutorialSteps.h"

namespace Registries {

void RegisterBaseMission(Composition::Registry& registry) {
    using namespace Ecs::Tutorial::Base;
    using Ecs::Duderos::Tutorial::BaseAcceptFirstMissionTutorialStep;
    using Ecs::Duderos::Tutorial::BaseSearchFirstLootTutorialStep;
    registry.Add<BaseAcceptFirstMissionTutorialStep>("BaseAcceptFirstMissionTutorialStep");
    registry.Add<UnlockSpawnMutantsTutorialStep>("UnlockSpawnMutantsTutorialStep");
    registry.Add<BaseWaitSpawnMutantsTutorialSteps>("BaseWaitSpawnMutantsTutorialSteps");
    registry.Add<BaseKillAllMutantsTutorialStep>("BaseKillAllMutantsTutorialStep");
    registry.Add<BaseSearchFirstLootTutorialStep>("BaseSearchFirstLootTutorialStep");
    registry.Add<BaseCraftBackpackOpenRecipesTutorialStep>("BaseCraftBackpackOpenRecipesTutorialStep");
    registry.Add<BaseChooseAllFilterTutorialStep>("BaseChooseAllFilterTutorialStep");
    registry.Add<BaseSelectBackpackTutorialStep>("BaseSelectBackpackTutorialStep");
    registry.Add<BaseCraftBackpackTutorialStep>("BaseCraftBackpackTutorialStep");
    registry.Add<BaseRemoveUnbreakableItemsAfterCraftBackpackTutorialStep>(
        "BaseRemoveUnbreakableItemsAfterCraftBackpackTutorialStep");
    registry.Add<BaseWaitBeforeCloseInventoryTutorialStep>("BaseWaitBeforeCloseInventoryTutorialStep");
    registry.Add<BaseCloseInventoryAfterBackpackCraftTutorialStep>("BaseCloseInventoryAfterBackpackCraftTutorialStep");
}

} // namespace Registries
