/*
 * Keeps the player's enough-coins flag by two routes and passes changes of held mutations on to
 * the upgrade screen. Both routes ask MutationUpgradeProcessor the same question: one reacts when
 * the held mutations are set, the other polls the coin count each time it executes.
 */
#include "character/rules/mutations/MutationFlagSystems.h"

#include "character/rules/mutations/MutationUpgradePanelPresenter.h"
#include "character/rules/mutations/MutationUpgradeProcessor.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"

namespace Ecs::Umpire {

MutationsChangedCheckSystem::MutationsChangedCheckSystem(const MutationsFlagNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::CurrentMutations())), Keeps(needs) {}

void MutationsChangedCheckSystem::React(std::vector<UmpireEntity*>& entities) {
    // Counted once, so the whole pass is judged against the same sum.
    const std::int32_t coins = _inventory.Count(Trade::TradeItemIdKeys::Coins);
    for (UmpireEntity* entity : entities)
        entity->isEnoughCoinsForMutations(_processor.HasEnoughCoinsForAnyUpgrade(*entity, coins));
}

void CoinsChangedCheckMutationsSystem::Execute() {
    // Comes before the player check, so it runs on frames without a player too.
    _processor.GrantPending();
    UmpireEntity* player = _umpire.playerEntity();
    if (!player) return;
    const std::int32_t coins = _inventory.Count(Trade::TradeItemIdKeys::Coins);
    if (coins == _coins) return;
    // Stored only once a player was found: coins that move from 50 to 80 while there is none still
    // differ from the stored 50 later, and the flag is then set.
    _coins = coins;
    player->isEnoughCoinsForMutations(_processor.HasEnoughCoinsForAnyUpgrade(*player, coins));
}

MutationUpdateListenersSystem::MutationUpdateListenersSystem(const MutationUpdateListenersSystemNeeds& needs,
                                                             UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::CurrentMutations())), Keeps(needs) {}

void MutationUpdateListenersSystem::React(std::vector<UmpireEntity*>&) { _presenter.OnUpdate().Fire(); }

} // namespace Ecs::Umpire
