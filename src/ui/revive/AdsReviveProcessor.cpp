/*
 * Keeps the advert cooldown as a single timestamp on a named Shared entity, written after a revive
 * and compared with the clock before the next.
 */
#include "ui/revive/AdsReviveProcessor.h"

#include "core/time/Clock.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"

namespace Ui::Revive {

bool AdsReviveProcessor::IsReady() { return _advertise.IsReady(); }

bool AdsReviveProcessor::CanRevive() {
    const SharedEntity* entity = GetEntityWithName(_shared.Context(), Name);
    if (entity == nullptr || !entity->hasTimestamp()) return true;
    // The comparison is strict: a revive at second 1000 stores 87400, so 87400 is still refused
    // and 87401 is the first second allowed.
    return entity->timestamp().Value < static_cast<double>(_clock.Timestamp());
}

void AdsReviveProcessor::OnAfterAdsRevive() {
    SharedContext& shared = _shared.Context();
    SharedEntity* entity = GetEntityWithName(shared, Name);
    if (entity == nullptr) {
        entity = shared.CreateEntity();
        entity->AddName(Name);
    }
    entity->ReplaceTimestamp(static_cast<double>(_clock.Timestamp() + CooldownSeconds));
}

} // namespace Ui::Revive
