/*
 * Copies the Shared clock into the presenter's two properties whenever an entity's game time
 * changes. The collector gathers the changed entities, Filter drops those lacking a needed
 * component, and React writes Progress, then GameTime.
 */
#include "ui/hud/timeofday/TimeOfDayPanelPresenter.h"

#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"

#include <cmath>
#include <limits>

namespace Ui::TimeOfDay::Systems {

ChangeGameTimeSystem::ChangeGameTimeSystem(const ChangeGameTimeSystemNeeds& needs,
                                           ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::GameTime())), Keeps(needs) {}

// The collector watches game time alone, so global time is checked here; React then reads
// gameTime() without asking again.
bool ChangeGameTimeSystem::Filter(SharedEntity* entity) { return entity->hasGameTime() && entity->hasGlobalTime(); }

void ChangeGameTimeSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        if (entity->hasTimeOfDayProgress()) _presenter.Progress.Value(entity->timeOfDayProgress().Percent);
        // The game time stays within a day; a value that is no number or out of range shows as 0.
        const float seconds = std::trunc(entity->gameTime().Timestamp);
        // The upper bound is strict because max() rounds up to 2147483648 as a float, one more
        // than the integer holds.
        const bool fits = std::isfinite(seconds) &&
                          seconds >= static_cast<float>(std::numeric_limits<std::int32_t>::min()) &&
                          seconds < static_cast<float>(std::numeric_limits<std::int32_t>::max());
        _presenter.GameTime.Value(fits ? static_cast<std::int32_t>(seconds) : 0);
    }
}

} // namespace Ui::TimeOfDay::Systems
