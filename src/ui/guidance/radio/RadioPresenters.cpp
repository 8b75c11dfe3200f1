/*
 * Tears down the radio window's presenters and gives the details panel and the card bar their
 * starting lists. Each destructor calls Dispose() in its own body, because a virtual call made
 * there still reaches this class's OnDispose while its properties are alive. From the base
 * destructor it no longer would. Each OnDispose then releases the properties its class declares,
 * so a property added to a class needs a line there too.
 */
#include "ui/guidance/radio/RadioPresenters.h"

namespace Ui::Radio {

RadioPanelPresenter::~RadioPanelPresenter() { Dispose(); }

void RadioPanelPresenter::OnDispose() {
    Selected.Dispose();
    BlockRefresh.Dispose();
    OnOpen.Dispose();
    OnHide.Dispose();
    OnResetAnalytics.Dispose();
}

RadioHeaderPresenter::~RadioHeaderPresenter() { Dispose(); }

void RadioHeaderPresenter::OnDispose() {
    Completed.Dispose();
    Total.Dispose();
    Active.Dispose();
}

RadioQuestButtonPresenter::~RadioQuestButtonPresenter() { Dispose(); }

void RadioQuestButtonPresenter::OnDispose() {
    Id.Dispose();
    Icon.Dispose();
    IsSelected.Dispose();
    IsVip.Dispose();
    Type.Dispose();
    Banner.Dispose();
    CardsQuantity.Dispose();
    Timestamp.Dispose();
    OnClicked.Dispose();
}

RadioElementsPanelPresenter::~RadioElementsPanelPresenter() { Dispose(); }

void RadioElementsPanelPresenter::OnDispose() {
    Selected.Dispose();
    // Drops pointers only; the buttons stay alive with the list's panel that owns them.
    All.clear();
    Current.clear();
    Parent.Dispose();
}

// Both lists exist from the start, so they can be refilled in place. The reserved sizes are
// capacity, not limits.
RadioDescriptionPanelPresenter::RadioDescriptionPanelPresenter() {
    auto conditions = std::make_shared<std::vector<Dudero::ConditionEntry>>();
    conditions->reserve(4);
    Conditions.Value(std::move(conditions));
    auto rewards = std::make_shared<std::vector<Dudero::RewardItem>>();
    rewards->reserve(3);
    Rewards.Value(std::move(rewards));
}

RadioDescriptionPanelPresenter::~RadioDescriptionPanelPresenter() { Dispose(); }

void RadioDescriptionPanelPresenter::OnDispose() {
    State.Dispose();
    HeaderLocalization.Dispose();
    // Empties the shared vector itself, so another holder of the pointer sees it empty too. A null
    // pointer is skipped.
    if (Conditions.Value()) Conditions.Value()->clear();
    Conditions.Dispose();
    if (Rewards.Value()) Rewards.Value()->clear();
    Rewards.Dispose();
    Timestamp.Dispose();
    TimestampLocalization.Dispose();
    NoButtons.Dispose();
    IsVip.Dispose();
    IsDonateAvailable.Dispose();
    OnAccept.Dispose();
    OnGetReward.Dispose();
    OnDonateResources.Dispose();
    OnOpen.Dispose();
    OnStart.Dispose();
    OnUpdate.Dispose();
    OnInProgress.Dispose();
    Parent.Dispose();
}

RadioChestPresenter::~RadioChestPresenter() { Dispose(); }

void RadioChestPresenter::OnDispose() {
    Id.Dispose();
    Icon.Dispose();
    State.Dispose();
    Price.Dispose();
    OnClick.Dispose();
}

RadioProgressBarPresenter::RadioProgressBarPresenter() {
    std::vector<RadioChestPresenter*> chests;
    chests.reserve(6);
    Chests.Value(std::move(chests));
}

RadioProgressBarPresenter::~RadioProgressBarPresenter() { Dispose(); }

void RadioProgressBarPresenter::OnDispose() {
    Chests.Dispose();
    Cards.Dispose();
    Parent.Dispose();
}

} // namespace Ui::Radio
