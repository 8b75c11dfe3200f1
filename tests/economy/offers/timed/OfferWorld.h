/*
 * Gives offer tests a small world made by hand, with one player, a clock the test sets and a real
 * offer controller. A test adds offers from rows of settings, may overwrite a queue, and then
 * either calls the controller directly or binds a scene and steps it by frames. The controller,
 * listeners and systems all work on the same offers context, so a change made through one is seen
 * by the others. Binding comes after construction and before the first frame; without it a frame
 * does nothing.
 */
#pragma once

// The project's Offers and Shared contexts with the controller, and the lifecycle systems and end
// listeners bound in the order of the gameplay scene or of the world map.

#include "core/strategies/GenericStrategies.h"
#include "economy/offers/timed/OfferController.h"
#include "economy/offers/timed/OfferLifecycleSystems.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "support/core/StillClock.h"

#include <memory>
#include <string>
#include <vector>

namespace TimedOfferTests {

using Ecs::Offers::EOfferGroup;
using Ecs::Offers::EOfferRefuseCondition;
using Ecs::Offers::EOfferState;
using Ecs::Offers::EOfferType;
using TradeImplementation::EShopCohortType;
using TradeImplementation::Assets::OfferId;

// Chooses the order in Bind: the two scenes run the same listeners and systems, but swap the first
// two of each.
enum class Scene { Gameplay, Map };

inline const char* NameOf(Scene scene) { return scene == Scene::Gameplay ? "gameplay" : "map"; }

// Tests fill this with designated initialisers, which must follow the declaration order, so moving
// a field breaks those calls. The defaults suit the player of OfferWorld: cohort All, and a gear
// score of 0 within 0 to 1000.
struct OfferRow {
    std::string Id;
    EOfferGroup Group = EOfferGroup::Regular;
    int Order = 0;
    EOfferRefuseCondition Refuse = EOfferRefuseCondition::Time;
    int ShowCount = 1;
    long Duration = 100;
    EShopCohortType Cohort = EShopCohortType::All;
    float Minimum = 0.0f;
    float Maximum = 1000.0f;
    bool Repurchasable = false;
    EOfferType Type = EOfferType::Set;
};

// Members are built from top to bottom: contexts, providers and clock, then the controller that is
// given them. Destruction runs the other way, so systems go before the strategy, and the strategy
// before the listeners it points to.
class OfferWorld {
public:
    OfferWorld() {
        offers.InitializeEntityIndices();
        shared.InitializeEntityIndices();
        player = shared.CreateEntity();
        player->isPlayer(true);
        player->AddShopCohort(EShopCohortType::Default);
        player->AddMaxGearScore(0);
    }

    // As the factory makes it: available, not current, never started.
    OffersEntity& Offer(const OfferRow& row) {
        OffersEntity& offer = *offers.CreateEntity();
        offer.AddOfferId(OfferId(row.Id));
        offer.AddOfferGroup(row.Group);
        offer.AddOrder(row.Order);
        offer.AddRefuseCondition(row.Refuse);
        offer.AddShowCount(row.ShowCount);
        // All showings are left at the start: a row with ShowCount 3 begins with 3 remaining.
        offer.AddShowRemain(row.ShowCount);
        offer.AddOfferDuration(row.Duration);
        offer.AddOfferEndTime(0);
        offer.AddOfferState(EOfferState::Available);
        offer.AddShopCohort(row.Cohort);
        offer.AddMinimumGearScore(row.Minimum);
        offer.AddMaximumGearScore(row.Maximum);
        offer.AddOfferType(row.Type);
        offer.isRepurchasable(row.Repurchasable);
        return offer;
    }

    // The id must belong to an offer already made, since the result is dereferenced without a
    // check.
    OffersEntity& Get(const std::string& id) { return *GetEntityWithOfferId(offers, OfferId(id)); }

    // Gives the ids in queue order. An empty result can mean no queues at all, no queue for this
    // group, or a queue that has run out.
    std::vector<std::string> Queue(EOfferGroup group) {
        std::vector<std::string> ids;
        if (!offers.hasOfferQueues()) return ids;
        if (const auto* queue = offers.offerQueues().Dictionary.Find(group))
            for (const OfferId& id : *queue) ids.push_back(id.ToString());
        return ids;
    }

    // Replaces the queue of this group and leaves other groups alone. Ids are not checked against
    // the offers, so a test can queue one that has no entity in another world.
    void SetQueue(EOfferGroup group, std::vector<std::string> ids) {
        std::vector<OfferId> queue;
        for (const std::string& id : ids) queue.emplace_back(id);
        if (!offers.hasOfferQueues()) offers.SetOfferQueues({});
        offers.offerQueues().Dictionary.Set(group, std::move(queue));
    }

    // The systems and listeners of the scene, in its binding order.
    void Bind(Scene scene) {
        using namespace Ecs::Offers;
        auto showCount = std::make_unique<UpdateShowCountOfferListener>();
        auto endTime = std::make_unique<EndTimeOfferListener>(controller);
        // Holds plain pointers for the strategy, while the listeners vector owns the objects.
        // Moving a unique_ptr leaves its object where it is, so pointers taken before the moves
        // stay valid.
        std::vector<Ecs::IEndOfferListeners*> order;
        if (scene == Scene::Gameplay) {
            order = {showCount.get(), endTime.get()};
        } else {
            order = {endTime.get(), showCount.get()};
        }
        listeners.push_back(std::move(showCount));
        listeners.push_back(std::move(endTime));
        listeners.push_back(std::make_unique<EndShowOfferListener>(controller));
        listeners.push_back(std::make_unique<BlockNecrodogOffersListener>(offersProvider));
        // Positions 2 and 3 are right only if the vector was empty at the start, so Bind may be
        // called once per world.
        order.push_back(listeners[2].get());
        order.push_back(listeners[3].get());
        // Must exist before NextOfferSystem is built, which receives it by reference, and after
        // all four listeners are in the order.
        strategy = std::make_unique<Ecs::EndOfferStrategy>(order);

        auto block = std::make_unique<BlockNotRepurchasableOfferSystem>(offersProvider);
        auto next = std::make_unique<NextOfferSystem>(NextOfferSystemNeeds{*strategy}, offersProvider);
        auto time = std::make_unique<OfferTimeRefuseSystem>(offersProvider, clock);
        auto coins = std::make_unique<StartNextCoinsOfferShowSystem>(StartNextCoinsOfferShowSystemNeeds{controller},
                                                                     offersProvider);
        // Gameplay blocks offers that can't be bought again before it moves on to the next offer;
        // the map moves on first.
        if (scene == Scene::Gameplay) {
            systems.push_back(std::move(block));
            systems.push_back(std::move(next));
        } else {
            systems.push_back(std::move(next));
            systems.push_back(std::move(block));
        }
        systems.push_back(std::move(time));
        systems.push_back(std::move(coins));
    }

    // One frame of the bound systems, in order.
    void Frame() {
        for (auto& system : systems) system->Execute();
    }

    OffersContext offers;
    SharedContext shared;
    SharedEntity* player = nullptr;
    ::Shared::OffersContextProvider offersProvider{Platform::Di::byHand, offers};
    ::Shared::SharedContextProvider sharedProvider{shared};
    CoreTests::StillClock clock;
    Ecs::Offers::OfferController controller{offersProvider, sharedProvider, clock};

    std::vector<std::unique_ptr<Ecs::IEndOfferListeners>> listeners;
    std::unique_ptr<Ecs::EndOfferStrategy> strategy;
    std::vector<std::unique_ptr<Platform::Ecs::IExecuteSystem>> systems;
};

} // namespace TimedOfferTests
