/*
 * Compares the active tutorial's Index with ForcedIndex to give 1 or 0, and stores that number
 * through Percent before returning it, so each GetValue call also refreshes the stored value.
 */
#include "progression/tutorial/chapters/forest/ForestTutorialRangS.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"

namespace Ecs::Duderos::Tutorial::Forest {

float ForestTutorialRangS::GetValue() {
    const SharedEntity* tutorial = ::Ecs::Shared::SharedContextExtensions::GetActiveTutorial(_shared.Context());
    const float value = tutorial != nullptr && tutorial->tutorial().Index == ForcedIndex ? 1.0f : 0.0f;
    Percent(value);
    return value;
}

} // namespace Ecs::Duderos::Tutorial::Forest
