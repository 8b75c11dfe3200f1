// The loot search's bindable classes, as the gameplay installer binds them.

#include "platform/di/catalog/Registration.h"
#include "progression/tutorial/search/SearchForIngredientsFsm.h"
#include "progression/tutorial/search/SearchForIngredientsStates.h"

namespace Registries {

// Each class is added under a string equal to its class name without the namespace, which the
// using directive supplies for the type argument alone. The string and the type are written
// separately, so the compiler does not compare them: whoever renames a class here must decide
// about its string as well, because a stale one still compiles.
void RegisterTutorialSearch(Composition::Registry& registry) {
    using namespace Ecs::Duderos::Tutorial;
    registry.Add<SearchForIngredientsFsm>("SearchForIngredientsFsm");
    registry.Add<NoneSearchForIngredientsState>("NoneSearchForIngredientsState");
    registry.Add<CheckConditionSearchForIngredientsState>("CheckConditionSearchForIngredientsState");
    registry.Add<SearchForContainerSearchForIngredientsState>("SearchForContainerSearchForIngredientsState");
    registry.Add<GotoToStructureSearchForIngredientsState>("GotoToStructureSearchForIngredientsState");
    registry.Add<UseSearchForIngredientsState>("UseSearchForIngredientsState");
    registry.Add<TakeAllSearchForIngredientsState>("TakeAllSearchForIngredientsState");
    registry.Add<WaitForNextSearchForIngredientsState>("WaitForNextSearchForIngredientsState");
    registry.Add<FinishSearchForIngredientsState>("FinishSearchForIngredientsState");
}

} // namespace Registries
