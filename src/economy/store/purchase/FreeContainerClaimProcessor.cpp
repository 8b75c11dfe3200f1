/*
 * Keeps the free crate's cooldown as an absolute end time on a named Shared entity. Claiming
 * writes a new end and then gives the goods, and reading compares that end with the clock, so
 * nothing has to tick in between.
 */
#include "economy/store/purchase/FreeContainerClaimProcessor.h"

#include "core/time/Clock.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/records/FeatureJsonProcessors.h"
#include "services/settings/GameSettings.h"

#include <limits>

namespace TradeImplementation {

// With an end of 100, a clock at 40 gives {false, 60}, at 100 {false, 0} and at 101 {true, 0}.
FreeContainerTimer FreeContainerClaimProcessor::GetAvailableAndTimer() const {
    const SharedEntity* entity = Entity();
    if (entity == nullptr || !entity->hasTimestamp()) return {true, 0};
    const double until = entity->timestamp().Value;
    const auto now = static_cast<double>(_clock.Timestamp());
    const double left = until - now;
    // Converting a double beyond the 32-bit range to an integer is undefined, hence the cap.
    constexpr auto Most = std::numeric_limits<std::int32_t>::max();
    FreeContainerTimer timer{until < now, 0};
    // Also false for a NaN end, which then counts nothing.
    if (left > 0.0) timer.SecondsLeft = left >= static_cast<double>(Most) ? Most : static_cast<std::int32_t>(left);
    return timer;
}

void FreeContainerClaimProcessor::StartTimer() {
    const double until =
        static_cast<double>(_clock.Timestamp()) + static_cast<double>(_settings.FreeChestCooldownDuration());
    SharedEntity* entity = Entity();
    // Made here when the load never ran, so the cooldown is still kept and saved.
    if (entity == nullptr) {
        entity = _shared.Context().CreateEntity();
        entity->AddName(Saves::SingleValueKeys::FreeContainer);
    }
    if (entity->hasTimestamp())
        entity->ReplaceTimestamp(until);
    else
        entity->AddTimestamp(until);
}

void FreeContainerClaimProcessor::Claim(const Trade::IProduct& product) {
    // Set before the goods are given, so a save requested by a handler of the purchase signal can
    // already hold the new end.
    StartTimer();
    _filler.Finalize(product);
}

SharedEntity* FreeContainerClaimProcessor::Entity() const {
    return GetEntityWithName(_shared.Context(), Saves::SingleValueKeys::FreeContainer);
}

} // namespace TradeImplementation
