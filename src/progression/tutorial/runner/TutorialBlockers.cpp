/*
 * Decides whether a location-result button is held shut, reading the Shared context on every call
 * so that the answer follows the chapter's current state.
 */
#include "progression/tutorial/runner/TutorialBlockers.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "startup/scenes/SceneNames.h"

#include <cstdint>
#include <limits>

namespace Ecs::Duderos::Tutorial {

namespace Extensions = ::Ecs::Shared::SharedContextExtensions;

// The largest int32 as Index marks a complete chapter. A new one starts at the smallest and so
// counts as incomplete; with no active chapter the answer is false.
bool IsIncompleteChapterActive(SharedContext& shared) {
    const SharedEntity* active = Extensions::GetActiveTutorial(shared);
    return active != nullptr && active->tutorial().Index != std::numeric_limits<std::int32_t>::max();
}

// The button type plays no part: all are held alike.
bool TutorialGoToMapBlocker::IsBlock(::Saves::ELocationResultButtonType) { return IsIncompleteChapterActive(_shared); }

bool ForestTutorialGoToMapButtonBlocker::IsBlock(::Saves::ELocationResultButtonType type) {
    if (type != ::Saves::ELocationResultButtonType::ToMap) return false;
    SharedContext& shared = _shared;
    return Extensions::GetPlayerLocation(shared).Value() == ::Ecs::Databases::LocationName::Forest &&
           IsIncompleteChapterActive(shared);
}

} // namespace Ecs::Duderos::Tutorial
