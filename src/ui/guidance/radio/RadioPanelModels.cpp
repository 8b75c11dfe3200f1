/*
 * Fills the presenters of the radio window from the quest entities, the slots in the radio state
 * and the quest database. RadioPanelModel takes the player's actions and passes a selection on to
 * the description, which marks the slot as viewed, and then to the task buttons. Presenters are
 * filled anew from the current state at each selection, so an action that leaves the selected id
 * unchanged has to fire the property to have its result shown. Swaps and unlocks go to RadioModel,
 * which writes the selection itself once the purchase succeeds.
 */
#include "ui/guidance/radio/RadioPanelModels.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/runtime/items/IExperienceProvider.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/quests/keys/EQuestCondition.h"
#include "ui/guidance/radio/RadioModel.h"
#include "ui/guidance/radio/RadioProgressBarModel.h"
#include "ui/guidance/radio/RadioQuestManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Ui::Radio {

using ::Ecs::Quests::QuestId;
using ::Ecs::Quests::RadioQuest;
using ::Ecs::Quests::RadioQueueState;

namespace {

// The radio queue entity's state, or a clear error before the radio was loaded.
std::vector<RadioQueueState>& Slots(QuestContext& quests) {
    if (!quests.hasRadioState()) throw Platform::Exception("[Radio] The radio's state is not loaded");
    return quests.radioStateEntity()->radioState().List;
}

// Converts without ever casting a value that is out of range, which would be undefined. 3.9 gives
// 3 and anything from 2147483647 up gives that maximum, while NaN and values of -2147483648 or
// less give 0. The first test is negated so that it catches NaN.
std::int32_t ToInt(double value) {
    if (!(value > -2147483648.0)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    return static_cast<std::int32_t>(value);
}

} // namespace

// Throws when no row has the id, so callers can use the reference without a check. It refers into
// the database and is valid as long as the database keeps that row.
const RadioQuest& GetRadioQuest(const ::Ecs::Quests::QuestsDatabase& database, const QuestId& quest) {
    for (const RadioQuest& radio : database.RadioQuests)
        if (radio.Id == quest) return radio;
    throw Platform::Exception("Can't find radio quest with '" + quest.ToString() + "'!");
}

RadioElementsPanelModel::RadioElementsPanelModel(const RadioElementsPanelModelNeeds& needs,
                                                 ::Ecs::Quests::QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context()) {}

void RadioElementsPanelModel::OnSelected(const QuestId& selected) {
    // Set first, because OnQuests compares each slot with this value to mark the selected button.
    _presenter.Selected.Value(selected);
    OnQuests();
}

// Rebuilds Current from the start: slot i is shown by button i of All, which is the supply of
// buttons. With 3 slots and 5 buttons, Current ends up with the first 3. More slots than buttons
// is an error, checked before All is indexed.
void RadioElementsPanelModel::OnQuests() {
    _presenter.Current.clear();
    const std::vector<RadioQueueState>& slots = Slots(_quests);
    if (slots.size() > _presenter.All.size()) {
        throw Platform::Exception("[RadioElementsPanel] " + std::to_string(slots.size()) + " radio slots, but only " +
                                  std::to_string(_presenter.All.size()) + " task buttons");
    }
    // The timestamp belongs to the radio as a whole, so the buttons with a New banner all get the
    // same time.
    const double nextSwitch =
        _quests.radioStateEntity()->hasTimestamp() ? _quests.radioStateEntity()->timestamp().Value : 0.0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const RadioQueueState slot = slots[i];
        RadioQuestButtonPresenter& button = *_presenter.All[i];
        const RadioQuest& quest = GetRadioQuest(_database, slot.Quest);
        button.Id.Value(slot.Quest);
        button.Icon.Value(quest.Icon);
        button.IsSelected.Value(slot.Quest == _presenter.Selected.Value());
        button.IsVip.Value(quest.IsVip);
        button.Type.Value(quest.RadioType);
        const ERadioQuestBanner banner = GetBanner(slot);
        button.Banner.Value(banner);
        // A new task shows the time of the next switch and no cards; the other banners show the
        // cards and get -1 as their time.
        if (banner == ERadioQuestBanner::New) {
            button.CardsQuantity.Value(0);
            button.Timestamp.Value(nextSwitch);
        } else {
            // The first reward that is exactly the card item counts and later ones are ignored.
            // Rewards of 50 coins and 3 cards give 3, and a quest without cards gives 0.
            std::int32_t cards = 0;
            for (const auto& reward : quest.Rewards)
                if (reward.Item.Value() == CardItem) {
                    cards = reward.Quantity;
                    break;
                }
            button.CardsQuantity.Value(cards);
            button.Timestamp.Value(-1.0);
        }
        _presenter.Current.push_back(&button);
    }
}

// An entity exists once the quest was taken, and its progress then outranks the slot's own marks.
// IsNew is asked just for quests without an entity.
ERadioQuestBanner RadioElementsPanelModel::GetBanner(const RadioQueueState& slot) const {
    if (QuestEntity* entity = GetEntityWithQuestId(_quests, slot.Quest))
        return entity->isComplete() ? ERadioQuestBanner::Complete : ERadioQuestBanner::InProgress;
    return IsNew(slot) ? ERadioQuestBanner::New : ERadioQuestBanner::None;
}

RadioDescriptionPanelModel::RadioDescriptionPanelModel(const RadioDescriptionPanelModelNeeds& needs,
                                                       ::Ecs::Quests::QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context()) {}

void RadioDescriptionPanelModel::OnSelected(const QuestId& selected) {
    // An empty id means that nothing is selected. It must not reach GetRadioQuest, which throws
    // for an id without a row; the texts for this state are set in OnState.
    if (selected.Value().empty()) {
        _presenter.State.Value(ERadioPanelState::Empty);
        return;
    }
    RefreshIsViewed(selected);
    const RadioQuest& quest = GetRadioQuest(_database, selected);
    QuestEntity* entity = GetEntityWithQuestId(_quests, selected);
    const ERadioPanelState state = GetState(quest, entity);
    _presenter.State.Value(state);
    _presenter.HeaderLocalization.Value(selected.Value());
    _presenter.Conditions.Value(GetConditions(quest, entity));
    // For New the rewards are left alone here, because OnState empties them and shows the time of
    // the next switch.
    if (state != ERadioPanelState::New) _presenter.Rewards.Value(GetRewards(quest));
    _presenter.IsVip.Value(quest.IsVip);
    if (state != ERadioPanelState::Donate) return;
    // Donating completes the whole quest, so it is offered only when no other kind of condition is
    // still open. A finished condition of another type beside an open donation leaves this true;
    // an unfinished one makes it false.
    bool onlyDonations = true;
    if (entity != nullptr) {
        for (QuestEntity* condition : GetEntitiesWithConditionOwner(_quests, selected)) {
            if (condition->isComplete()) continue;
            if (!condition->hasCondition() ||
                condition->condition().Type != ::Ecs::Quests::EQuestCondition::DonateResources)
                onlyDonations = false;
        }
    }
    _presenter.IsDonateAvailable.Value(onlyDonations);
}

// Works on a copy of the slots and then replaces the component, so references into the old list
// must not be used afterwards. Refreshed is passed on as it was: clearing it here would lose the
// notice that RadioModel::OnOpen shows for new tasks.
void RadioDescriptionPanelModel::RefreshIsViewed(const QuestId& quest) {
    QuestEntity* radio = _quests.radioStateEntity();
    if (radio == nullptr) return;
    std::vector<RadioQueueState> slots = radio->radioState().List;
    for (RadioQueueState& slot : slots)
        if (slot.Quest == quest) {
            slot.IsViewed = true;
            break;
        }
    radio->ReplaceRadioState(radio->radioState().Refreshed, std::move(slots));
}

// Without an entity the slot decides: New while it is waiting, otherwise View. This path needs the
// radio state entity to exist.
ERadioPanelState RadioDescriptionPanelModel::GetState(const RadioQuest& quest, QuestEntity* entity) const {
    if (entity == nullptr) {
        const RadioQueueState& slot = _quests.radioStateEntity()->radioState().FindQuestState(quest.Id);
        return slot.IsAwaiting ? ERadioPanelState::New : ERadioPanelState::View;
    }
    // Tested before the conditions, so a finished quest with a donate condition shows as Complete
    // and not as Donate.
    if (entity->isComplete()) return ERadioPanelState::Complete;
    for (QuestEntity* condition : GetEntitiesWithConditionOwner(_quests, quest.Id))
        if (condition->hasCondition() && condition->condition().Type == ::Ecs::Quests::EQuestCondition::DonateResources)
            return ERadioPanelState::Donate;
    return ERadioPanelState::InProgress;
}

// Reuses the list that the presenter holds. The configured conditions give the rows with label and
// maximum, and the condition entities then add the progress. Before the quest is taken there are
// no such entities, and the rows keep their default progress.
std::shared_ptr<std::vector<Dudero::ConditionEntry>> RadioDescriptionPanelModel::GetConditions(const RadioQuest& quest,
                                                                                               QuestEntity* entity) {
    std::shared_ptr<std::vector<Dudero::ConditionEntry>> list = _presenter.Conditions.Value();
    if (!list) list = std::make_shared<std::vector<Dudero::ConditionEntry>>();
    list->clear();
    for (const auto& condition : quest.Conditions) {
        Dudero::ConditionEntry& entry = list->emplace_back();
        entry.Label = condition.Localization.empty() ? condition.Key : condition.Localization;
        entry.ProgressMaximum = ToInt(condition.Demand);
    }
    if (entity == nullptr) return list;
    std::size_t i = 0;
    // Rows and entities are matched by position, so the visible entities have to come in the order
    // of quest.Conditions. A hidden one is skipped without using up a row: for hidden, A, B the
    // entity A fills row 0 and B row 1. Entities beyond the last row are ignored.
    for (QuestEntity* condition : GetEntitiesWithConditionOwner(_quests, quest.Id)) {
        if (condition->isHidden()) continue;
        if (i >= list->size()) break;
        Dudero::ConditionEntry& entry = (*list)[i++];
        const double value = condition->hasValue() ? condition->value().Value : 0.0;
        const double start = condition->hasStartValue() ? condition->startValue().Value : 0.0;
        const double demand = condition->hasDemand() ? condition->demand().Value : 0.0;
        // Progress counts from the value at the start and stops at the demand. With a start of 40,
        // a value of 47 and a demand of 5, the gain is 7 and the row shows 5.
        entry.ProgressMinimum = ToInt(std::min(value - start, demand));
        entry.IsComplete = condition->isComplete();
    }
    return list;
}

std::shared_ptr<std::vector<Dudero::RewardItem>> RadioDescriptionPanelModel::GetRewards(const RadioQuest& quest) {
    std::shared_ptr<std::vector<Dudero::RewardItem>> list = _presenter.Rewards.Value();
    if (!list) list = std::make_shared<std::vector<Dudero::RewardItem>>();
    list->clear();
    for (const auto& reward : quest.Rewards) {
        const std::string& id = reward.Item.Value();
        // Cards are left out of this list; OnQuests shows their number on the task button.
        if (id.find(CardItem) != std::string::npos) continue;
        Dudero::RewardItem& item = list->emplace_back();
        item.Id = id;
        // The kind is read from the id: one that contains "Currency" is a trade item, the exact
        // experience id is experience, and the rest are plain items.
        if (id.find("Currency") != std::string::npos) {
            item.Type = Dudero::ERewardType::TradeItem;
            item.Quantity = reward.Quantity;
            item.Multiplier = 1.0f;
        } else if (id == ExperienceItem) {
            item.Type = Dudero::ERewardType::Experience;
            // The configured quantity is just the input for the experience provider. Its result is
            // rounded before ToInt, which would otherwise cut 12.6 down to 12. The subscription
            // multiplier is handed over separately.
            item.Quantity = ToInt(std::round(_experience.GetByValue(static_cast<float>(reward.Quantity))));
            item.Multiplier = static_cast<float>(_experience.GetSubscriptionMultiplier());
        } else {
            item.Type = Dudero::ERewardType::Item;
            item.Quantity = reward.Quantity;
            item.Multiplier = 1.0f;
        }
    }
    return list;
}

double RadioDescriptionPanelModel::NextSwitch() const {
    QuestEntity* radio = _quests.radioStateEntity();
    return radio != nullptr && radio->hasTimestamp() ? radio->timestamp().Value : 0.0;
}

void RadioDescriptionPanelModel::OnState(ERadioPanelState state) {
    switch (state) {
    // These states need nothing beyond what OnSelected sets. They are listed so that a value
    // outside the enum falls through to the exception at the end.
    case ERadioPanelState::InProgress:
    case ERadioPanelState::Donate:
    case ERadioPanelState::Complete:
    case ERadioPanelState::View:
        return;
    case ERadioPanelState::New:
        _presenter.Rewards.Value()->clear();
        // The list was emptied in place, behind the property's back, so Fire is needed to announce
        // the change.
        _presenter.Rewards.Fire();
        _presenter.TimestampLocalization.Value(TaskTimerKey);
        _presenter.Timestamp.Value(NextSwitch());
        return;
    case ERadioPanelState::Empty:
        _presenter.HeaderLocalization.Value(EmptyHeader);
        _presenter.Conditions.Value()->clear();
        _presenter.Conditions.Fire();
        _presenter.Rewards.Value()->clear();
        _presenter.Rewards.Fire();
        _presenter.TimestampLocalization.Value(NextQueueKey);
        _presenter.Timestamp.Value(NextSwitch());
        return;
    }
    throw Platform::ArgumentOutOfRangeException("state", "Unknown radio panel state " +
                                                             std::to_string(static_cast<std::int32_t>(state)));
}

void RadioPanelModel::OnOpen() {
    // BlockRefresh keeps the present selection for one opening; without it the window starts with
    // nothing selected. It is reset right after, so the next opening starts empty unless it is set
    // again.
    if (_presenter.BlockRefresh.Value())
        _presenter.Selected.Value(QuestId(_presenter.Selected.Value()));
    else
        _presenter.Selected.Value(QuestId());
    _presenter.BlockRefresh.Value(false);
    _model.OnOpen();
}

void RadioPanelModel::RefreshChests() {
    const std::vector<RadioChestView>& chests = _chests.Refresh();
    const std::vector<RadioChestPresenter*>& presenters = _progressBar.Chests.Value();
    // Views and presenters are matched by position up to the shorter of the two lists. Presenters
    // without a view keep what they showed before.
    for (std::size_t i = 0; i < chests.size() && i < presenters.size(); ++i) {
        RadioChestPresenter& chest = *presenters[i];
        chest.Id.Value(chests[i].Id);
        chest.Icon.Value(chests[i].Icon);
        chest.State.Value(chests[i].State);
        chest.Price.Value(chests[i].Price);
    }
    _progressBar.Cards.Value(_chests.Cards());
}

void RadioPanelModel::OnSelected(const QuestId& selected) {
    RefreshChests();
    // Comes before the elements because it marks the slot as viewed, and the buttons are then
    // built from the updated slots.
    _description.OnSelected(selected);
    _elements.OnSelected(selected);
}

void RadioPanelModel::OnAccept() {
    _manager.CreateQuest(_presenter.Selected.Value());
    // The selected id is still the same, so it is announced again to let the panels show the quest
    // as taken.
    _presenter.Selected.Fire();
}

void RadioPanelModel::OnGetReward() {
    // The claim reads the selection, so it has to run before the reset; the other way round it
    // would be made for an empty id.
    _manager.ClaimRewardFor(_presenter.Selected.Value());
    _presenter.Selected.Value(QuestId());
    _chests.OpenChestAfterGetReward();
}

void RadioPanelModel::OnDonateResources() {
    _model.DonateResources(_presenter.Selected.Value());
    _presenter.Selected.Fire();
}

void RadioPanelModel::OnUnlock() { _model.OnUnlock(_presenter.Selected.Value(), _presenter.Selected); }

// The property goes along with the id because RadioModel keeps its address and writes the
// replacing quest into it when the purchase succeeds.
void RadioPanelModel::OnSwap() { _model.OnSwap(_presenter.Selected.Value(), _presenter.Selected); }

} // namespace Ui::Radio
