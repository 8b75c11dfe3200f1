/*
 * Reacts to changed first-run and purchase stamps by rewriting the interstitial flag on the player
 * entity. The collector gathers the changed entities, Filter keeps the players, and React compares
 * the clock with the later stamp.
 */
#include "economy/adverts/CheckInterstitialAllowanceSystem.h"

#include "core/time/Clock.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"

namespace Ecs::Shared {

CheckInterstitialAllowanceSystem::CheckInterstitialAllowanceSystem(const CheckInterstitialAllowanceSystemNeeds& needs,
                                                                   SharedContext& shared)
    : AReactiveSystem(shared.CreateCollector(
          Platform::Ecs::Matcher().AnyOf({SharedMatcher::FirstRun(), SharedMatcher::LatestPurchase()}))),
      Keeps(needs) {}

bool CheckInterstitialAllowanceSystem::Filter(SharedEntity* entity) { return entity->isPlayer(); }

void CheckInterstitialAllowanceSystem::React(std::vector<SharedEntity*>& entities) {
    const double now = static_cast<double>(_clock.Timestamp());
    for (SharedEntity* entity : entities) {
        // A missing stamp counts as 0, so a player without a purchase normally falls to the
        // first-run rule.
        const double firstRun = entity->hasFirstRun() ? entity->firstRun().Timestamp : 0.0;
        const double purchase = entity->hasLatestPurchase() ? entity->latestPurchase().Timestamp : 0.0;
        // Equal stamps use the first-run rule, and both limits are strict. With a first run at
        // 100000 and a purchase at 200000, 545600 is still refused and 545601 is allowed.
        const bool allowed =
            purchase > firstRun ? now - purchase > AfterPurchaseSeconds : now - firstRun > AfterFirstRunSeconds;
        entity->isAllowInterstitialAds(allowed);
    }
}

} // namespace Ecs::Shared
