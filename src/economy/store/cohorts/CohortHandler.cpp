/*
 * Moves the player between cohorts by replacing the settings row in the shared player entity's
 * cohort component. UpdateCohort promotes on a purchase, and ResetCohortSystem later undoes that,
 * or any other non-Default cohort, once the latest purchase is too old. Both leave the player
 * unchanged when the player, cohort or target row is missing.
 */
#include "economy/store/cohorts/CohortHandler.h"

#include "core/time/Clock.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAttribution.h"

namespace TradeImplementation {

void CohortHandler::UpdateCohort(const Trade::IProduct& product) {
    if (product.Id().Value() == SubscriptionProduct) return;
    if (product.Price().PurchaseMethod() != Trade::EPurchaseMethod::Paid) return;
    SharedEntity* player = _shared.playerEntity();
    if (player == nullptr || !player->hasCohort()) return;
    // A player who is already a Payer stops here, so repeat purchases send no further events.
    if (player->cohort().SettingsEntry.Type != ECohortType::Default) return;
    // A missing row is logged by the table; the player stays as they are.
    const CohortSettingsEntry* payer = _cohorts.Get(ECohortType::Payer);
    if (payer == nullptr) return;
    player->ReplaceCohort(*payer);
    _analytics.Create("Payer").Flush();
    _attribution.Create("cohorts_payer").Flush();
}

ResetCohortSystem::ResetCohortSystem(const ResetCohortSystemNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

void ResetCohortSystem::Initialize() {
    SharedEntity* player = _shared.playerEntity();
    if (player == nullptr || !player->hasCohort()) return;
    if (player->cohort().SettingsEntry.Type == ECohortType::Default) return;
    const double latest = player->hasLatestPurchase() ? player->latestPurchase().Timestamp : 0.0;
    // Exactly 259200 seconds still keeps the cohort: a purchase at 1000000 lasts through 1259200
    // and lapses at 1259201. Without a recorded purchase, the age counts from 0.
    if (!(static_cast<double>(_clock.Timestamp()) - latest > FallbackSeconds)) return;
    const CohortSettingsEntry* fallback = _cohorts.Get(ECohortType::Default);
    if (fallback == nullptr) return;
    player->ReplaceCohort(*fallback);
}

} // namespace TradeImplementation
