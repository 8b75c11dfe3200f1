#pragma once

// The Forest chapter's world for its steps: the step families' world with the forest's tent and
// the story quest "Quest.7", statistics that keep their entries, and the start-up offer window
// over an offer controller that starts the set offer it is asked for. A scene's own needs go in
// its own test files over this fixture.

#include "progression/tutorial/families/FamilyWorld.h"

#include "economy/offers/keys/IOfferController.h"
#include "economy/offers/packs/OfferStartupWindow.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/tutorial/chapters/forest/ForestTutorialSteps.h"
#include "services/analytics/AnalyticsController.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <set>
#include <string>
#include <vector>

namespace Tests::TutorialForest {

using Ecs::Duderos::EPathProcessResult;
using Ecs::Tutorial::Forest::ForestNames;
using Platform::Vector3;

// Starts, for the group it is asked for, the set offer "Offer.Set.Hunter" as the current one, and
// writes down the groups in the order asked.
class SetOfferController final : public Ecs::Offers::IOfferController {
public:
    explicit SetOfferController(OffersContext& offers) : _offers(offers) {}

    OffersEntity* StartNextOffer(Ecs::Offers::EOfferGroup group) override {
        groups.push_back(group);
        OffersEntity& offer = *_offers.CreateEntity();
        offer.AddOfferId(TradeImplementation::Assets::OfferId(std::string("Offer.Set.Hunter")));
        offer.AddOfferType(Ecs::Offers::EOfferType::Set);
        offer.AddProductId(Trade::ProductId(std::string("Pack.Set.Hunter")));
        offer.AddOfferState(Ecs::Offers::EOfferState::Available);
        offer.isCurrentOffer(true);
        offer.isFirstRun(true);
        return &offer;
    }
    OffersEntity* StartOffer(const TradeImplementation::Assets::OfferId&) override { return nullptr; }
    OffersEntity* PreparingToStartNextOffer(Ecs::Offers::EOfferGroup) override { return nullptr; }
    void StartReadyOffers() override {}
    bool CanShowOffer(const TradeImplementation::Assets::OfferId&) override { return true; }

    std::vector<Ecs::Offers::EOfferGroup> groups;

private:
    OffersContext& _offers;
};

// What the player carries, the base's chests counted: the kinds the test gives.
class HeldKinds final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    Ecs::Storekeeper::AddResult Add(const Zelk::Storekeeper::ItemId& item, std::int32_t) override { return {item, 0}; }
    void Remove(const Zelk::Storekeeper::ItemId&, std::int32_t) override {}
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override { return Has(item) ? 1 : 0; }
    bool Has(const Zelk::Storekeeper::ItemId& item) override { return held.contains(item.Value()); }
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId&) override {
        return Zelk::Storekeeper::ItemInstanceId::None();
    }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }

    std::set<std::string> held;
};

struct ForestWorld : Tests::TutorialFamilies::FamilyWorld {
    // The tent, with its search action, at TentAt; the player at the origin.
    ForestWorld() {
        tent = &Structure(ForestNames::Tent, TentAt);
        tentAction = &Action(ForestNames::OpenTent, *tent);
    }

    // The Quest entity "Quest.7", ready to hand in or not.
    QuestEntity& Quest7(bool ready) {
        QuestEntity& quest = *contexts.quest().CreateEntity();
        quest.AddQuestId(ForestNames::Quest7);
        quest.isReadyToComplete(ready);
        return quest;
    }
    // The quest handed in: its completion counted.
    void CompleteQuest7() { statistics.IncrementValue("Quest.Complete.Quest.7", 1.0); }

    // Whether any element carries the pointer.
    bool AnyPointer() {
        for (DuderoEntity* element : dudero.GetEntities())
            if (element->isPointAt()) return true;
        return false;
    }

    StructureEntity* tent = nullptr;
    ActionsEntity* tentAction = nullptr;

    Support::Analytics::EntryStatistics statistics;
    HeldKinds inventory;
    Ecs::Quests::QuestContextProvider quests{contexts};

    SetOfferController offers{contexts.offers()};
    ::Shared::OffersContextProvider offersProvider{contexts};
    ::Shared::MapContextProvider mapProvider{contexts};
    ::Shared::IncidentContextProvider incidentProvider{contexts};
    Support::Engine::HeadlessEngine engine;
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    Zelk::Analytics::AnalyticsController analytics{analyticsProvider, engine.time};
    Ui::Offers::OfferStartupWindow startupWindow{{offersProvider, sharedProvider, mapProvider, incidentProvider,
                                                  contexts.deferredMessage(), analytics, statistics}};

    static constexpr Vector3 TentAt{10.0f, 0.0f, 0.0f};
};

} // namespace Tests::TutorialForest
