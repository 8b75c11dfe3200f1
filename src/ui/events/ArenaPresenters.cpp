/*
 * Sets up the opponents map and releases the properties of the three arena presenters when they
 * are disposed or destroyed.
 */
#include "ui/events/ArenaPresenters.h"

namespace Ui::Arena {

// The map exists from the start because the board's model refills it in place and skips a null
// pointer.
ArenaPanelPresenter::ArenaPanelPresenter() { OpponentsIcons.Value(std::make_shared<OpponentCounts>()); }

// Dispose is called here and not left to the base destructor: by then this class's properties are
// gone and a virtual call no longer reaches its OnDispose.
ArenaPanelPresenter::~ArenaPanelPresenter() { Dispose(); }

void ArenaPanelPresenter::OnDispose() {
    OnEnter.Dispose();
    OnGetReward.Dispose();
    Level.Dispose();
    ArenaTokenCurrent.Dispose();
    ArenaTokenMaximum.Dispose();
    Icon.Dispose();
    Message.Dispose();
    EnemyName.Dispose();
    ArenaTokenLabel.Dispose();
    Waves.Dispose();
    ArenaTokenReward.Dispose();
    DangerLevel.Dispose();
    OpponentsTotal.Dispose();
    RewardsToClaim.Dispose();
    RewardsTotal.Dispose();
    Power.Dispose();
    Health.Dispose();
    Armor.Dispose();
    Weapon.Dispose();
    AfterBattle.Dispose();
    Scroll.Dispose();
    LastPickup.Dispose();
    Restarted.Dispose();
    RewardsContainer.Dispose();
    OpponentsIcons.Dispose();
}

ArenaRewardPresenter::~ArenaRewardPresenter() { Dispose(); }

void ArenaRewardPresenter::OnDispose() {
    IsRetained.Dispose();
    Name.Dispose();
    Quantity.Dispose();
    Level.Dispose();
    IsAvailable.Dispose();
    IsPicked.Dispose();
}

ArenaTimerPanelPresenter::~ArenaTimerPanelPresenter() { Dispose(); }

void ArenaTimerPanelPresenter::OnDispose() {
    OnClose.Dispose();
    CountdownSeconds.Dispose();
}

} // namespace Ui::Arena
