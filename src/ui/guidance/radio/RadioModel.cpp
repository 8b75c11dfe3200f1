/*
 * Queues the radio's popups and applies bought swaps and unlocks to the task slots. OnSwap and
 * OnUnlock note the quest and the selection, then queue a popup whose price and ad buttons lead to
 * Buy. When the purchase ends, the matching completion method looks the slot up again by the noted
 * quest, edits it, replaces the state component, and then writes the selection and sends the
 * report. Donating takes no purchase and works on the quest entities directly.
 */
#include "ui/guidance/radio/RadioModel.h"

#include "core/time/Clock.h"
#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/logging/D.h"
#include "ui/framework/popups/PopupFillDataExtension.h"
#include "ui/framework/popups/PopupFillDataExtensions.h"
#include "ui/framework/properties/IMutableProperty.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace Ui::Radio {

namespace Fill = Ui::Windows::PopupFillDataExtension;
using ::Ecs::Quests::EQuestCondition;
using ::Ecs::Quests::QuestElement;
using ::Ecs::Quests::QuestId;
using ::Ecs::Quests::RadioQueueEntry;
using ::Ecs::Quests::RadioQueueState;
using Ui::Windows::PopupFillData;
using Ui::Windows::PopupDrawers::EPopupCountType;

namespace {

// The pointer leads into the entity's live list, so it may be used only until ReplaceState puts a
// new list in place.
RadioQueueState* FindSlot(QuestEntity& radio, const QuestId& quest) {
    for (RadioQueueState& state : radio.radioState().List)
        if (state.Quest == quest) return &state;
    return nullptr;
}

void Send(DeferredMessageContext& deferred, const std::shared_ptr<PopupFillData>& data) {
    // Refused only while the same popup already waits, which says the same.
    (void)Ui::Windows::PopupFillDataExtensions::Send(data, deferred,
                                                     Ecs::DeferredMessage::EDeferredMessageType::PopupGeneric);
}

// Sets the state component anew after the slots were edited in place, and clears Refreshed with
// it. The list is copied first because it belongs to the very component that is being replaced.
void ReplaceState(QuestEntity& radio) {
    radio.ReplaceRadioState(false, std::vector<RadioQueueState>(radio.radioState().List));
}

} // namespace

RadioModel::RadioModel(const RadioModelNeeds& needs, ::Ecs::Quests::QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context()) {}

RadioModel::~RadioModel() { *_alive = false; }

// Cuts the fraction off the configured price, so 99.9 becomes 99. A missing product or a price
// that does not fit throws, which stops the popup from being queued with a wrong number.
std::int32_t RadioModel::PriceOf(const Trade::ProductId& product) const {
    const auto found = _products.Get(product);
    if (found == nullptr) throw Platform::Exception("The radio's product '" + product.Value() + "' is not configured");
    const double amount = std::trunc(found->Price().Amount());
    // Written as a negated comparison so that NaN is refused as well: NaN >= 0 is false. The upper
    // bound has to be checked before the cast, because converting a double that is too large to an
    // int32 is undefined.
    if (!(amount >= 0) || amount > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        throw Platform::Exception("The price of the radio's product '" + product.Value() + "' is out of range");
    return static_cast<std::int32_t>(amount);
}

std::string RadioModel::IconOf(const QuestId& quest) const {
    const ::Ecs::Quests::Quest* row = _database.Find(quest);
    return row != nullptr ? row->Icon : std::string();
}

// The result may arrive after this model was destroyed. The callback therefore holds its own share
// of the flag that the destructor clears, and tests it before it touches any member through this.
void RadioModel::Buy(const Trade::ProductId& product, bool swap) {
    _purchaser.Buy(
        product,
        [this, alive = _alive, swap](const Trade::IProduct& bought, Trade::EPurchaseResult result) {
            if (!*alive) return;
            if (swap)
                OnPurchaseSwapComplete(bought, result);
            else
                OnPurchaseUnlockComplete(bought, result);
        },
        nullptr);
}

void RadioModel::OnOpen() {
    QuestEntity* radio = _quests.radioStateEntity();
    // Refreshed marks a switch that was not announced yet. ReplaceState clears it before the popup
    // is queued, so the next opening returns here.
    if (radio == nullptr || !radio->radioState().Refreshed) return;
    ReplaceState(*radio);
    auto data = std::make_shared<PopupFillData>();
    Fill::AddIcon(*data, "Station.Radio", -1, EPopupCountType::Items);
    Fill::AddText(*data, "Ui.Radio.NewTasks.Caption", "Ui.Radio.NewTasks.Description", false);
    Fill::AddCloseAction(
        *data, [] {}, false, Ui::Organizers::ECloseType::Back);
    Fill::AddButton(
        *data, Ui::Windows::PopupDrawers::EPopupFillButtonType::Regular, "Ui.Buttons.Good", [] {}, "", "", false,
        Ui::Styles::EUiButtonType::BlackOrange);
    Send(_deferredMessage, data);
}

// The radio queue entity must exist when this is called, and the selection must live until the
// purchase has ended, because its address is kept.
void RadioModel::OnSwap(const QuestId& quest, RadioSelection& selection) {
    QuestEntity& radio = *_quests.radioQueueEntity();
    const RadioQueueState& state = radio.radioState().FindQuestState(quest);
    const QuestElement& element = radio.radioQueue().FindQuest(quest);
    const bool payer = ::Ecs::Shared::SharedContextExtensions::IsPayer(_shared.Context());
    // A swap sets FreeSwapAvailable to the current timestamp, so the ad offer comes back once the
    // timestamp has moved on. With both at 5000 the difference is 0 and no ad is shown; with the
    // timestamp at 91400 it is 86400 and the ad is offered.
    const bool showAd = radio.timestamp().Value - state.FreeSwapAvailable > 1;
    // Copied, since the button's callback runs after this method has returned and should not
    // depend on a reference into the queue component.
    const Trade::ProductId coins = element.SwapProduct;
    // There is one pending quest for swaps and unlocks together: the next OnSwap or OnUnlock
    // overwrites it, and the completion methods read the value that is there when they run.
    _quest = quest;
    _selection = &selection;

    auto data = std::make_shared<PopupFillData>();
    Fill::AddIcon(*data, IconOf(quest), -1, EPopupCountType::Items);
    Fill::AddText(*data, quest.Value() + ".Name", payer ? "Ui.Radio.Change.Coins" : "Ui.Radio.Change.Free", false);
    Fill::AddCloseAction(
        *data, [] {}, true, Ui::Organizers::ECloseType::Back);
    Fill::AddAdsAndPriceButtons(
        *data, PriceOf(coins), showAd, [this] { Buy(Trade::ProductId(SwapAdsProduct), true); },
        [this, coins] { Buy(coins, true); }, "Ui.Buttons.Free", "Ui.Radio.Button.Change", "Ui.Radio.Button.ChangeLong");
    Send(_deferredMessage, data);
}

void RadioModel::OnUnlock(const QuestId& quest, RadioSelection& selection) {
    QuestEntity& radio = *_quests.radioQueueEntity();
    const RadioQueueState& state = radio.radioState().FindQuestState(quest);
    const QuestElement& element = radio.radioQueue().FindQuest(quest);
    const bool payer = ::Ecs::Shared::SharedContextExtensions::IsPayer(_shared.Context());
    // Works like the ad offer for swaps, but with its own mark, FreeSkipAvailable, and payers do
    // not get it.
    const bool showAd = radio.timestamp().Value - state.FreeSkipAvailable > 1 && !payer;
    const Trade::ProductId coins = element.UnlockProduct;
    const double left = radio.timestamp().Value - static_cast<double>(_clock.Timestamp());
    // Limited before the cast to fit the timer: with a timestamp of 1000 and the clock at 1090 the
    // difference is -90, and the popup shows 0 seconds.
    const auto seconds =
        static_cast<std::int32_t>(std::clamp(left, 0.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    _quest = quest;
    _selection = &selection;

    auto data = std::make_shared<PopupFillData>();
    Fill::AddIcon(*data, IconOf(quest), -1, EPopupCountType::Items);
    Fill::AddTimer(*data, "Ui.Radio.TaskTimer.Caption", seconds, true, Ui::Windows::PopupDrawers::ETimeRemainType::Top);
    Fill::AddText(*data, "", payer ? "Ui.Radio.TaskTimer.Free" : "Ui.Radio.TaskTimer.Coins", false);
    Fill::AddCloseAction(
        *data, [] {}, true, Ui::Organizers::ECloseType::Back);
    Fill::AddAdsAndPriceButtons(
        *data, PriceOf(coins), showAd, [this] { Buy(Trade::ProductId(UnlockAdsProduct), false); },
        [this, coins] { Buy(coins, false); }, "Ui.Buttons.Free", "Ui.Radio.TaskTimer.Button.Change",
        "Ui.Radio.TaskTimer.Button.ChangeLong");
    Send(_deferredMessage, data);
}

void RadioModel::OnPurchaseSwapComplete(const Trade::IProduct& product, Trade::EPurchaseResult result) {
    if (result != Trade::EPurchaseResult::Success || !_quest) return;
    QuestEntity* radio = _quests.radioQueueEntity();
    if (radio == nullptr) return;
    // The slot is searched anew because the list may have been replaced while the purchase ran,
    // for example by a switch to other tasks. If the quest is gone, there is no slot to change and
    // the error is logged.
    RadioQueueState* slot = FindSlot(*radio, *_quest);
    if (slot == nullptr) {
        D::Error("[RadioModel]", "No radio slot shows the swapped quest [" + _quest->Value() + "] any more");
        return;
    }
    // Has to come before the selection is written below, because OnAccept reports the quest that
    // the selection holds at that moment.
    if (product.Price().PurchaseMethod() == Trade::EPurchaseMethod::Advertise) _analytics.OnAccept();
    // A task that was already taken has an entity of its own, which is marked for destruction; for
    // one that was merely offered there is nothing to remove.
    if (QuestEntity* quest = GetEntityWithQuestId(_quests, *_quest)) quest->isDestroyed(true);
    const auto& queue = radio->radioQueue();
    // The slot keeps its index and moves on to the queue that its present one names as next. A
    // slot with index 2 in queue A, where A names B, gets the quest at index 2 of B. The other
    // slots stay in their queues.
    const RadioQueueEntry& next = queue.Get(queue.Get(slot->Queue).NextQueue);
    slot->Queue = next.Id;
    slot->Quest = next.QuestAt(slot->Index).Id;
    slot->HasInstance = false;
    slot->IsViewed = false;
    slot->IsAwaiting = false;
    slot->FreeSwapAvailable = radio->timestamp().Value;
    // Copied before ReplaceState, after which slot no longer points to a valid entry.
    const QuestId swapped = slot->Quest;
    ReplaceState(*radio);
    // Written after the state, so that whoever reacts to the selection already finds the new quest
    // in a slot.
    if (_selection != nullptr) _selection->Value(swapped);
    _analytics.OnSwap(product, swapped);
}

void RadioModel::OnPurchaseUnlockComplete(const Trade::IProduct& product, Trade::EPurchaseResult result) {
    if (result != Trade::EPurchaseResult::Success || !_quest) return;
    QuestEntity* radio = _quests.radioQueueEntity();
    if (radio == nullptr) return;
    RadioQueueState* slot = FindSlot(*radio, *_quest);
    if (slot == nullptr) {
        D::Error("[RadioModel]", "No radio slot shows the unlocked quest [" + _quest->Value() + "] any more");
        return;
    }
    // The quest in the slot stays the same; unlocking just ends its wait. GetState then gives View
    // instead of New while the quest has no entity.
    slot->IsAwaiting = false;
    slot->FreeSkipAvailable = radio->timestamp().Value;
    const QuestId unlocked = slot->Quest;
    ReplaceState(*radio);
    if (_selection != nullptr) _selection->Value(unlocked);
    _analytics.OnBoost(product, unlocked);
}

// Stops at the first donate condition and completes the quest without looking at its other
// conditions. That check is made in RadioDescriptionPanelModel::OnSelected, which sets
// IsDonateAvailable. A quest without an entity or without such a condition is left unchanged.
void RadioModel::DonateResources(const QuestId& quest) {
    QuestEntity* owner = GetEntityWithQuestId(_quests, quest);
    if (owner == nullptr) return;
    for (QuestEntity* condition : GetEntitiesWithConditionOwner(_quests, quest)) {
        if (!condition->hasCondition() || condition->condition().Type != EQuestCondition::DonateResources) continue;
        condition->isRefreshed(true);
        condition->isComplete(true);
        owner->isComplete(true);
        return;
    }
}

} // namespace Ui::Radio
