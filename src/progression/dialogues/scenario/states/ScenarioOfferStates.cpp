/*
 * Brings offers to the player by queuing deferred messages, not by opening windows directly. Both
 * states do their whole work at entry and share the helper that queues the motorcycle's message.
 * The situational offer can also leave two records on the player entity of the shared context: one
 * for the session and one with the end of a cooldown.
 */
#include "progression/dialogues/scenario/states/ScenarioOfferStates.h"

#include "core/time/Clock.h"
#include "economy/offers/keys/IOfferController.h"
#include "economy/store/ProductWindow.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/scenario/ScenarioStateSettings.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/IAnalytics.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"

#include <vector>

namespace Ecs::Scenario {

namespace Messages = Ecs::DeferredMessage::DeferredMessageExtensions;

namespace {

void QueueMotorcycle(DeferredMessageContext& messages) {
    DeferredMessageEntity* message = nullptr;
    // Refused only while the same message already waits, which says the same.
    (void)Messages::CreateAndEnqueue(messages, DeferredMessage::EDeferredMessageType::Motorcycle, message, true);
}

// Called just where a record is about to be written, so an offer with neither a session limit nor
// a cooldown can be shown without a player.
SharedEntity& Player(SharedContext& shared) {
    SharedEntity* player = shared.playerEntity();
    if (player == nullptr) throw Platform::Exception("[ShowSituationalOfferState] There is no player");
    return *player;
}

} // namespace

void ShowSituationalOfferState::Enter(ScenarioFsmEntity&, ScenarioFsmStateEntity& state) {
    const auto& settings = SettingsOf<ShowSituationalOfferStateSettings>(state);
    if (settings.IsShownOnHUD) _offerController.StartOffer(settings.OfferId);
    if (settings.IsMotorcycle) {
        QueueMotorcycle(_deferredMessages);
    } else if (GetEntityWithOfferId(_deferredMessages, settings.OfferId) == nullptr) {
        // Offer messages are not single, but the messages' offer index holds one message per offer: a
        // second while the first waits would be refused by the index.
        DeferredMessageEntity* message = nullptr;
        if (Messages::Create(_deferredMessages, DeferredMessage::EDeferredMessageType::Offer, message, false) &&
            message != nullptr) {
            // The message is filled in before Enqueue, so it enters the queue complete. The offer
            // id is also what the look-up above searches by, which is how a second entry finds the
            // waiting message.
            message->AddOfferId(settings.OfferId);
            message->isSelfSufficient(true);
            message->AddWindowType(::Ui::WindowTypeKey::Of<TradeImplementation::Ui::ProductWindow>());
            Messages::Enqueue(_deferredMessages, *message);
        }
    }
    if (settings.IsShownOncePerSession) {
        SharedEntity& player = Player(_shared.Context());
        if (player.hasOncePerSessionSituationalOffers())
            player.oncePerSessionSituationalOffers().List.push_back(settings.OfferId);
        else
            player.AddOncePerSessionSituationalOffers({settings.OfferId});
    }
    if (settings.HasTimeCooldown) {
        SharedEntity& player = Player(_shared.Context());
        // The record holds the moment the cooldown ends, not its length: a timestamp of 1000 and a
        // cooldown of 600 give 1600.
        Shared::SituationalOfferData entry(settings.OfferId, _clock.Timestamp() + settings.Cooldown);
        if (player.hasSituationalOffersData())
            player.situationalOffersData().List.push_back(std::move(entry));
        else
            player.AddSituationalOffersData({std::move(entry)});
    }
}

void ShowMotorcycleOfferState::Enter(ScenarioFsmEntity&, ScenarioFsmStateEntity&) {
    // Both values are stored before the message is queued, so they are in place when its window
    // comes up.
    _analytics.StoreValue("Offer.Moto", std::string("AutoOpen"));
    _analytics.StoreValue("Offer.Moto.Value", std::string("AutoOpen"));
    QueueMotorcycle(_deferredMessages);
}

} // namespace Ecs::Scenario
