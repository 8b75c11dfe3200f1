/*
 * Ends the raid panel's view model by disposing its properties one by one; the list is written by
 * hand, so a property added to the class needs its own line here.
 */
#include "progression/raids/RaidPanelPresenter.h"

namespace Ecs::Raids {

void RaidPanelPresenter::Dispose() {
    StationId.Dispose();
    IsActive.Dispose();
    IsCompleted.Dispose();
    Selected.Dispose();
    SelectedIndex.Dispose();
    Fuel.Dispose();
    MaxFuel.Dispose();
    TimeRemain.Dispose();
    HostName.Dispose();
    EnemyPower.Dispose();
    Monsters.Dispose();
    Difficult.Dispose();
    Danger.Dispose();
    Tools.Dispose();
    Rewards.Dispose();
    AttackPrice.Dispose();
    RefillPrice.Dispose();
    SearchPrice.Dispose();
    CanAttack.Dispose();
    RaidsOffAnalyticsSended.Dispose();
    Elements.Dispose();
}

} // namespace Ecs::Raids
