/*
 * Stores named deadlines and counts on entities and answers questions about them against the game
 * clock. Setting a timer turns a duration into an absolute end time through EndTime, and the
 * queries compare that end with the current timestamp, so nothing has to tick. Character timers
 * and counts sit in dictionaries on the Umpire entity; a shared timer is a named entity with a
 * timestamp.
 */
#include "items/entities/timers/Timers.h"

#include "core/time/Clock.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Storekeeper {

namespace {

using Limits = std::numeric_limits<std::int64_t>;

// A saturating add: a huge duration is "forever", never a wrapped deadline in the past.
std::int64_t Add(std::int64_t now, std::int64_t seconds) {
    // The limit is tested by subtraction because now + seconds could itself overflow, which is
    // undefined for signed integers.
    if (seconds > 0 && now > Limits::max() - seconds) return Limits::max();
    if (seconds < 0 && now < Limits::min() - seconds) return Limits::min();
    return now + seconds;
}

std::int64_t Truncated(float seconds) {
    // NaN has no integer value; it counts as a duration of 0, so the timer ends now.
    if (std::isnan(seconds)) return 0;
    const double whole = std::trunc(static_cast<double>(seconds));
    // The 64-bit maximum rounds up to 2^63 as a double, which no longer fits the integer. Hence >=
    // and not >: the cast below must not see that value.
    if (whole >= static_cast<double>(Limits::max())) return Limits::max();
    if (whole <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<std::int64_t>(whole);
}

const std::int64_t* Find(const UmpireEntity& entity, const std::string& name) {
    return entity.hasTimers() ? entity.timers().Dictionary.Find(name) : nullptr;
}

} // namespace

// At timestamp 1000, 2.9 seconds gives 1002 and -2.9 gives 998.
std::int64_t Timers::EndTime(float seconds) const { return Add(_clock.Timestamp(), Truncated(seconds)); }

std::int64_t Timers::GetTimer(const UmpireEntity& entity, const std::string& name) const {
    const std::int64_t* end = Find(entity, name);
    return end != nullptr ? *end : 0;
}

double Timers::GetSharedTimer(const std::string& name) const {
    SharedEntity* entity = GetEntityWithName(_shared.Context(), name);
    // An entity with the name but no timestamp also reads as 0.
    return entity != nullptr && entity->hasTimestamp() ? entity->timestamp().Value : 0.0;
}

void Timers::SetTimer(UmpireEntity& entity, const std::string& name, float seconds) {
    if (!entity.hasTimers()) entity.AddTimers({});
    auto& timers = entity.timers().Dictionary;
    // Setting a name again overwrites its deadline; the durations do not add up.
    timers.Set(name, EndTime(seconds));
    entity.ReplaceTimers(timers);
}

void Timers::SetSharedTimer(const std::string& name, float seconds) {
    SharedContext& shared = _shared.Context();
    SharedEntity* entity = GetEntityWithName(shared, name);
    // An existing entity is reused, so setting a name again moves its deadline and adds no second
    // entity.
    if (entity == nullptr) entity = shared.CreateEntity();
    entity->ReplaceName(name);
    entity->ReplaceTimestamp(static_cast<double>(EndTime(seconds)));
}

bool Timers::TimerIsActive(const UmpireEntity& entity, const std::string& name) const {
    // A missing timer reads as 0, which a clock at or past 0 has already reached, so it is
    // inactive. With an end of 1002 the timer is active at 1001, neither at 1002 and ended at
    // 1003.
    return _clock.Timestamp() < GetTimer(entity, name);
}

bool Timers::SharedTimerIsActive(const std::string& name) const {
    SharedEntity* entity = GetEntityWithName(_shared.Context(), name);
    if (entity == nullptr) return false;
    return GetSharedTimer(name) > static_cast<double>(_clock.Timestamp());
}

bool Timers::TimerIsEnded(const UmpireEntity& entity, const std::string& name) const {
    const std::int64_t* end = Find(entity, name);
    // Uses Find and not GetTimer, whose 0 for a missing name would look like a deadline long past.
    return end != nullptr && *end < _clock.Timestamp();
}

void Timers::DeleteTimer(UmpireEntity& entity, const std::string& name) {
    if (!entity.hasTimers()) return;
    auto& timers = entity.timers().Dictionary;
    if (!timers.Erase(name)) return;
    entity.ReplaceTimers(timers);
}

std::int32_t Counters::GetCounter(const UmpireEntity& entity, const std::string& name) {
    if (!entity.hasCounters()) return 0;
    const std::int32_t* count = entity.counters().Dictionary.Find(name);
    return count != nullptr ? *count : 0;
}

void Counters::IncreaseCounter(UmpireEntity& entity, const std::string& name, std::int32_t count) {
    if (!entity.hasCounters()) entity.AddCounters({});
    auto& counters = entity.counters().Dictionary;
    // The addition is done unsigned because signed overflow is undefined: 2147483647 plus 1
    // becomes -2147483648.
    if (std::int32_t* old = counters.Find(name)) {
        // Counters count up for the whole run; wrapping is the stored count's own arithmetic.
        *old = static_cast<std::int32_t>(static_cast<std::uint32_t>(*old) + static_cast<std::uint32_t>(count));
    } else {
        counters.Set(name, count);
    }
    entity.ReplaceCounters(counters);
}

} // namespace Storekeeper
