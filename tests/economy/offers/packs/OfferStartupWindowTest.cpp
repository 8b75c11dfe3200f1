// The start-up set offer: when entering a location queues the product window of the current set
// offer, and what counts and stores a queued showing.

#include "economy/offers/packs/OfferStartupWindow.h"

#include "economy/store/ProductWindow.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/AnalyticsController.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::DeferredMessage::EDeferredMessageType;
using Ecs::Incidents::EIncidentResultType;
using Ecs::Incidents::EIncidentType;
using Ecs::Offers::EOfferState;
using Ecs::Offers::EOfferType;
using Ui::Offers::OfferStartupWindow;

constexpr const char* Base = "Location.Base";
constexpr const char* Forest = "Location.Forest";

// The kind and the outcome of an incident that is over, as a case in the table below describes it.
struct Incident {
    EIncidentType Type = EIncidentType::Nest;
    EIncidentResultType Result = EIncidentResultType::None;
};

class OfferStartup : public ::testing::Test {
protected:
    OfferStartup() {
        // The indices are set up before the first entity is created, since lookups such as the one
        // by name in RunningIncidentAt depend on them.
        offers.InitializeEntityIndices();
        shared.InitializeEntityIndices();
        map.InitializeEntityIndices();
        incidents.InitializeEntityIndices();
        deferred.InitializeEntityIndices();
        SharedEntity* player = shared.CreateEntity();
        player->isPlayer(true);
        // The player starts at the base, so the tests that do not call At run there.
        player->AddCurrentLocation(Plan::LocationId(std::string(Base)));
        // The map knows these two places only; a case below uses a third name to ask about an
        // unknown one.
        for (const char* location : {Base, Forest}) map.CreateEntity()->AddName(std::string(location));
    }

    // Adds one more offer at each call and leaves earlier ones alone, so a caller that wants a
    // single offer has to destroy the old one first.
    OffersEntity& SetOffer(bool current, bool firstRun, EOfferState state) {
        OffersEntity& offer = *offers.CreateEntity();
        offer.AddOfferId(TradeImplementation::Assets::OfferId(std::string("Offer.Set.Hunter")));
        offer.AddOfferType(EOfferType::Set);
        offer.AddProductId(Trade::ProductId(std::string("Pack.Set.Hunter")));
        offer.AddOfferState(state);
        offer.isCurrentOffer(current);
        offer.isFirstRun(firstRun);
        return offer;
    }

    // Replaces the location, since the constructor has already added one to the player.
    void At(const char* location) {
        shared.playerEntity()->ReplaceCurrentLocation(Plan::LocationId(std::string(location)));
    }

    // The location must be one of the two on the map: the result of the lookup is used without a
    // check.
    void RunningIncidentAt(const char* location) {
        GetEntityWithName(map, std::string(location))
            ->AddIncident(Ecs::Incidents::IncidentId(std::string("Incident.Running")));
    }

    void EndedIncident(const Incident& ended) {
        IncidentEntity& incident = *incidents.CreateEntity();
        incident.AddIncidentType(ended.Type);
        incident.AddIncidentResultType(ended.Result);
    }

    // The type is read only after asking whether the entity has one, as the context may hold
    // entities without it, such as the queue. The pointers are good until the message is
    // destroyed.
    std::vector<DeferredMessageEntity*> OfferMessages() {
        std::vector<DeferredMessageEntity*> found;
        for (DeferredMessageEntity* message : deferred.GetEntities())
            if (message->hasType() && message->type().Value == EDeferredMessageType::Offer) found.push_back(message);
        return found;
    }

    // No queue entity and an entity without a list both give an empty list. The result is a copy,
    // so it can be compared with the queue at a later moment.
    std::vector<InstanceId> Queue() {
        DeferredMessageEntity* queue = deferred.queueEntity();
        return queue != nullptr && queue->hasQueue() ? queue->queue().List : std::vector<InstanceId>{};
    }

    // Keeps a key that was never stored apart from one stored with an empty text.
    std::optional<std::string> Stored(const std::string& key) {
        return analytics.HasValue(key) ? std::optional<std::string>(analytics.GetValue(key)) : std::nullopt;
    }

    // The contexts come first because the providers and the window below are built over them; the
    // declaration order is also the order of construction.
    OffersContext offers;
    SharedContext shared;
    MapContext map;
    IncidentContext incidents;
    DeferredMessageContext deferred;
    ::Shared::OffersContextProvider offersProvider{Platform::Di::byHand, offers};
    ::Shared::SharedContextProvider sharedProvider{shared};
    ::Shared::MapContextProvider mapProvider{Platform::Di::byHand, map};
    ::Shared::IncidentContextProvider incidentProvider{Platform::Di::byHand, incidents};
    Support::Engine::HeadlessEngine engine;
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    Zelk::Analytics::AnalyticsController analytics{analyticsProvider, engine.time};
    Support::Analytics::EntryStatistics statistics;
    // Last, since it takes the providers, the message context, the analytics and the statistics
    // declared above.
    OfferStartupWindow window{
        {offersProvider, sharedProvider, mapProvider, incidentProvider, deferred, analytics, statistics}};
};

// Whether entering a location opens the set offer, by where the player is, the offer's state and the
// incidents.
TEST_F(OfferStartup, EnteringALocationOpensTheSetOfferByTheseRules) {
    // An empty runningAt or ended means that there is no such incident. The opens flag is checked
    // twice: against the answer of IsShowOffer and against the message that is queued.
    struct Case {
        const char* name;
        const char* location;
        bool current;
        bool firstRun;
        EOfferState state;
        std::optional<const char*> runningAt;
        std::optional<Incident> ended;
        bool opens;
    };
    // Read together, the cases give these rules. An offer that is not current stays closed. Away
    // from the base, a refused or bought offer opens only on its first run, while at the base a
    // refused one opens again. A running incident blocks the offer only where the player is. An
    // ended incident blocks it only at the base, and only as a mutant attack that ran out of time:
    // another outcome, another type or another place lets the offer open.
    const std::vector<Case> cases{
        {"at the base, refused, opened before", Base, true, false, EOfferState::Refused, {}, {}, true},
        {"away, refused, opened before", Forest, true, false, EOfferState::Refused, {}, {}, false},
        {"away, bought, opened before", Forest, true, false, EOfferState::Bought, {}, {}, false},
        {"away, still available, opened before", Forest, true, false, EOfferState::Available, {}, {}, true},
        {"away, refused, never opened", Forest, true, true, EOfferState::Refused, {}, {}, true},
        {"an offer that is not current", Base, false, true, EOfferState::Available, {}, {}, false},
        {"an incident runs where the player is", Forest, true, true, EOfferState::Available, Forest, {}, false},
        {"an incident runs elsewhere", Forest, true, true, EOfferState::Available, Base, {}, true},
        {"at the base, a mutant attack ran out of time",
         Base,
         true,
         true,
         EOfferState::Available,
         {},
         Incident{EIncidentType::MutantAttack, EIncidentResultType::Time},
         false},
        {"at the base, a mutant attack ended otherwise",
         Base,
         true,
         true,
         EOfferState::Available,
         {},
         Incident{EIncidentType::MutantAttack, EIncidentResultType::Death},
         true},
        {"at the base, a nest ran out of time",
         Base,
         true,
         true,
         EOfferState::Available,
         {},
         Incident{EIncidentType::Nest, EIncidentResultType::Time},
         true},
        {"away, a mutant attack ran out of time",
         Forest,
         true,
         true,
         EOfferState::Available,
         {},
         Incident{EIncidentType::MutantAttack, EIncidentResultType::Time},
         true},
        {"a location the map does not know",
         "Location.Nowhere",
         true,
         true,
         EOfferState::Available,
         {},
         Incident{EIncidentType::MutantAttack, EIncidentResultType::Time},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the offer, incidents and messages of the last case go
        // first. A leftover offer message would keep the next one from being queued, and a
        // leftover ended attack would close the offer at the base.
        for (OffersEntity* offer : offers.GetEntities()) offer->Destroy();
        for (IncidentEntity* incident : incidents.GetEntities()) incident->Destroy();
        for (DeferredMessageEntity* message : OfferMessages()) message->Destroy();
        // The places themselves stay, since later cases look them up by name; only the running
        // incident is taken off.
        for (MapEntity* place : map.GetEntities())
            if (place->hasIncident()) place->RemoveIncident();
        SetOffer(c.current, c.firstRun, c.state);
        At(c.location);
        if (c.runningAt) RunningIncidentAt(*c.runningAt);
        if (c.ended) EndedIncident(*c.ended);

        // Asked before OnCreatePlayer, while no offer message is waiting yet.
        EXPECT_EQ(window.IsShowOffer(), c.opens);
        // Entering a location is played by this call, which queues a message only if the rules
        // allow it.
        window.OnCreatePlayer();
        EXPECT_EQ(OfferMessages().size(), c.opens ? 1u : 0u);
    }
}

TEST_F(OfferStartup, ShowQueuesTheProductWindowOfTheSetOfferAndCountsIt) {
    SetOffer(true, true, EOfferState::Available);
    // Called directly, without the rules for entering a location.
    window.Show();

    const std::vector<DeferredMessageEntity*> messages = OfferMessages();
    // Stops the test here if nothing was queued, because front below needs an element.
    ASSERT_EQ(messages.size(), 1u);
    DeferredMessageEntity& message = *messages.front();
    EXPECT_EQ(message.offerType().Type, EOfferType::Set);
    EXPECT_TRUE(message.isSelfSufficient());
    EXPECT_TRUE(message.isSingle());
    EXPECT_TRUE(message.windowType().Value.Is<TradeImplementation::Ui::ProductWindow>());
    EXPECT_EQ(message.product().Id.Value(), "Pack.Set.Hunter");
    // The queue refers to the message by its id, and nothing else is waiting.
    EXPECT_EQ(Queue(), std::vector<InstanceId>{message.id().Value});
    EXPECT_EQ(statistics.GetEntry("Offer.Cloth.ShowCount").Count, 1);
    EXPECT_EQ(Stored("Offer.Cloth"), "AutoOpen");
    // The number of showings is stored as text beside the source, so the first showing gives "1"
    // and the next one "2".
    EXPECT_EQ(Stored("Offer.Cloth.Value"), "1");

    // Once the window took its message, the next showing counts on.
    message.Destroy();
    // The message has to be gone first: while one is waiting, another showing would change
    // nothing.
    window.Show();
    EXPECT_EQ(OfferMessages().size(), 1u);
    EXPECT_EQ(Stored("Offer.Cloth.Value"), "2");
}

TEST_F(OfferStartup, AWaitingOfferWindowOrNoSetOfferChangesNothing) {
    // With no offer at all, Show returns without a message and without counting.
    window.Show();
    EXPECT_TRUE(OfferMessages().empty());
    EXPECT_FALSE(statistics.HasEntry("Offer.Cloth.ShowCount"));

    SetOffer(true, true, EOfferState::Available);
    DeferredMessageEntity* waiting = nullptr;
    // Any message of the offer type counts as a waiting window, even this one without a product.
    // The assertion matters, because without a waiting message the rest would test nothing.
    ASSERT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(deferred, EDeferredMessageType::Offer,
                                                                                  waiting, false));
    // Stored beforehand, so that a showing counted by mistake would be seen replacing it with
    // "AutoOpen".
    analytics.StoreValue("Offer.Cloth", std::string("Shop"));
    const std::vector<InstanceId> queued = Queue();
    window.Show();
    // Both ways in are tried, the direct one and the one taken on entering a location; the offer
    // itself would be allowed to open.
    window.OnCreatePlayer();
    EXPECT_EQ(OfferMessages().size(), 1u);
    EXPECT_EQ(Queue(), queued);
    EXPECT_FALSE(statistics.HasEntry("Offer.Cloth.ShowCount"));
    EXPECT_EQ(Stored("Offer.Cloth"), "Shop");
    // An empty optional: the key was never written, not even with a zero.
    EXPECT_FALSE(Stored("Offer.Cloth.Value"));
}

} // namespace
