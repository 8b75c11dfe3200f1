/*
 * Carries an offer from its end to the start of its successor. The offer state is the signal:
 * OfferTimeRefuseSystem sets Refused when time is up, and NextOfferSystem passes a current offer
 * with an ending state to the strategy. The end listeners then count showings, clear the current
 * flag, prepare the group's next offer or block a group, each deciding in Accept whether the offer
 * concerns it. Blocking of bought offers hangs on the same state change, while the pet system is
 * driven by the pet's take count instead.
 */
#include "economy/offers/timed/OfferLifecycleSystems.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "core/time/Clock.h"
#include "creatures/GameContextExtensions.h"
#include "economy/offers/OffersContextExtensions.h"
#include "economy/offers/keys/IOfferController.h"
#include "economy/store/ProductWindow.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcMatcher.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"

#include <limits>
#include <string>

namespace Ecs::Offers {

namespace {

bool TimeDependent(const OffersEntity& offer) {
    return offer.hasRefuseCondition() && offer.refuseCondition().TimeDependent();
}

bool ShowDependent(const OffersEntity& offer) {
    return offer.hasRefuseCondition() && offer.refuseCondition().ShowDependent();
}

// An offer with no state yet matches no state, so callers need no check of their own.
bool HasState(const OffersEntity& offer, EOfferState state) {
    return offer.hasOfferState() && offer.offerState().State == state;
}

// An offer without a group gives None, for which the controller fills no queue.
EOfferGroup GroupOf(const OffersEntity& offer) {
    return offer.hasOfferGroup() ? offer.offerGroup().Value : EOfferGroup::None;
}

} // namespace

void OfferTimeRefuseSystem::Execute() {
    const std::int64_t now = _clock.Timestamp();
    _buffer.clear();
    for (OffersEntity* offer : _offers.Context()) {
        if (!offer->isCurrentOffer() || !offer->hasOfferEndTime()) continue;
        // With an end time of 100 the offer is kept at 99, where the difference is 1, and refused
        // at 100, where it is 0.
        if (offer->offerEndTime().Timestamp - now >= 1) continue;
        // Skipping offers already Refused matters because setting the state again would count as
        // another end.
        if (!TimeDependent(*offer) || HasState(*offer, EOfferState::Refused)) continue;
        _buffer.push_back(offer);
    }
    // Refusing wakes the end reaction at the end of the frame, not here, so the walk is not disturbed.
    for (OffersEntity* offer : _buffer) offer->ReplaceOfferState(EOfferState::Refused);
}

NextOfferSystem::NextOfferSystem(const NextOfferSystemNeeds& needs, ::Shared::OffersContextProvider& offers)
    : AReactiveSystem(offers.Context().CreateCollector(OffersMatcher::OfferState())), Keeps(needs) {}

bool NextOfferSystem::Filter(OffersEntity* entity) {
    // The current flag is tested so that a state set on an offer that is not running ends nothing.
    // Available is left out because Start sets it on each new run.
    return entity->hasOfferState() && entity->offerState().State != EOfferState::Available && entity->isCurrentOffer();
}

void NextOfferSystem::React(std::vector<OffersEntity*>& entities) {
    for (OffersEntity* offer : entities) _strategy.Execute(*offer);
}

BlockNotRepurchasableOfferSystem::BlockNotRepurchasableOfferSystem(::Shared::OffersContextProvider& offers)
    : AReactiveSystem(offers.Context().CreateCollector(OffersMatcher::OfferState())) {}

bool BlockNotRepurchasableOfferSystem::Filter(OffersEntity* entity) {
    // Does not ask for the current flag, so the block holds even if an end listener has already
    // cleared it.
    return HasState(*entity, EOfferState::Bought) && !entity->isRepurchasable();
}

void BlockNotRepurchasableOfferSystem::React(std::vector<OffersEntity*>& entities) {
    for (OffersEntity* offer : entities) offer->isBlocked(true);
}

StartNextCoinsOfferShowSystem::StartNextCoinsOfferShowSystem(const StartNextCoinsOfferShowSystemNeeds& needs,
                                                             ::Shared::OffersContextProvider& offers)
    : AReactiveSystem(
          offers.Context().CreateCollector(OffersMatcher::ReadyToStart(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

bool StartNextCoinsOfferShowSystem::Filter(OffersEntity* entity) {
    return !entity->isCurrentOffer() && entity->hasRefuseCondition() &&
           entity->refuseCondition().Condition == EOfferRefuseCondition::Show && GroupOf(*entity) == EOfferGroup::Coins;
}

void StartNextCoinsOfferShowSystem::React(std::vector<OffersEntity*>& entities) {
    for (OffersEntity* offer : entities) _controller.StartNextOffer(GroupOf(*offer));
}

PetShowOfferSystem::PetShowOfferSystem(const PetShowOfferSystemNeeds& needs, Npc::NpcContextProvider& npcs)
    : AReactiveSystem(npcs.Context().CreateCollector(NpcMatcher::PetTakeCount())), Keeps(needs) {}

bool PetShowOfferSystem::Filter(NpcEntity* entity) { return entity->hasPetTakeCount(); }

void PetShowOfferSystem::React(std::vector<NpcEntity*>& entities) {
    namespace Messages = DeferredMessage::DeferredMessageExtensions;
    for (NpcEntity* record : entities) {
        GameEntity* pet = Games::GameContextExtensions::FindPet(_game);
        // The record that changed must be that of the pet now in the game; counts of other NPCs
        // are passed over.
        if (pet == nullptr || !pet->hasNpc() || !record->hasNpcId() || pet->npc().Id != record->npcId().Id) continue;
        // Counts 1, 3 and 5 go on; 2 and 4 stop here.
        if (record->petTakeCount().Value % 2 == 0) continue;
        if (OffersContextExtensions::FindCurrentOffer(_offers.Context(), EOfferType::Pet) == nullptr) continue;
        DeferredMessageEntity* message = nullptr;
        // Create can decline, and then nothing is counted or queued.
        if (!Messages::Create(_messages, DeferredMessage::EDeferredMessageType::Offer, message, true) ||
            message == nullptr)
            continue;
        // Counted only once a message exists, so the statistic follows openings requested, not
        // takes.
        _statistics.IncrementValue(std::string(ShowCountCounter), 1.0);
        message->AddOfferType(EOfferType::Pet);
        message->isAutoOpen(true);
        message->isSelfSufficient(true);
        message->AddWindowType(::Ui::WindowTypeKey::Of<TradeImplementation::Ui::ProductWindow>());
        // Enqueued last, when the offer type, flags and window type are all set, so the queue gets
        // a complete message.
        Messages::Enqueue(_messages, *message);
    }
}

bool UpdateShowCountOfferListener::Accept(OffersEntity& offer) { return ShowDependent(offer); }

void UpdateShowCountOfferListener::Apply(OffersEntity& offer) {
    // A missing count is taken as 0, becomes -1 and blocks the offer. From 2 the count goes to 1
    // and the offer stays open; from 1 it goes to 0 and is blocked.
    const std::int32_t remain = offer.hasShowRemain() ? offer.showRemain().Count : 0;
    // Saturating: a count at the bottom of its range stays there rather than wrap to the top.
    const std::int32_t left = remain == std::numeric_limits<std::int32_t>::min() ? remain : remain - 1;
    offer.ReplaceShowRemain(left);
    offer.isBlocked(left < 1);
}

bool EndTimeOfferListener::Accept(OffersEntity& offer) { return TimeDependent(offer); }

void EndTimeOfferListener::Apply(OffersEntity& offer) {
    // The flag must go before the next offer is prepared: a refill rejects current offers, so in
    // the other order this offer could not queue again, even as the only one of its group.
    offer.isCurrentOffer(false);
    _controller.PreparingToStartNextOffer(GroupOf(offer));
}

bool EndShowOfferListener::Accept(OffersEntity& offer) {
    // Tests for exactly Show, unlike the ShowDependent check that decides whether a showing is
    // counted.
    if (!offer.hasRefuseCondition() || offer.refuseCondition().Condition != EOfferRefuseCondition::Show) return false;
    // A Show offer with 2 showings left that was refused stays current; with 0 left, or once
    // bought, it ends.
    const bool spent = !offer.hasShowRemain() || offer.showRemain().Count < 1;
    return spent || HasState(offer, EOfferState::Bought);
}

void EndShowOfferListener::Apply(OffersEntity& offer) {
    // Cleared first for the same reason as in EndTimeOfferListener: the refill skips current
    // offers.
    offer.isCurrentOffer(false);
    _controller.PreparingToStartNextOffer(GroupOf(offer));
}

bool BlockNecrodogOffersListener::Accept(OffersEntity& offer) {
    return HasState(offer, EOfferState::Bought) && GroupOf(offer) == EOfferGroup::Necrodog;
}

// The ended offer is only the trigger and is not used; it is blocked as a member of the group.
void BlockNecrodogOffersListener::Apply(OffersEntity&) {
    std::vector<OffersEntity*> group;
    for (OffersEntity* offer : GetEntitiesWithOfferGroup(_offers.Context(), EOfferGroup::Necrodog))
        group.push_back(offer);
    for (OffersEntity* offer : group) {
        // Without this an offer already prepared would still start, since StartReadyOffers looks
        // at the mark and not at the block.
        offer->isReadyToStart(false);
        offer->isBlocked(true);
    }
}

} // namespace Ecs::Offers
