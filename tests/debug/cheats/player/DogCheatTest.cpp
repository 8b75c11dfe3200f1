// The pet dog's cheats: hostility both ways, orders, health, true damage, its offers and take
// count; each action without what it needs logs it and changes nothing.

#include "debug/cheats/player/DogCheat.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/ENpcState.h"
#include "combat/attack/AttackHelper.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SeededRandom.h"
#include "support/core/StillClock.h"
#include "support/services/analytics/NullStatistics.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace DogCheatTest {

using Ecs::Umpire::ETeam;
using Ui::Cheats::DogCheat;

// Tries the pet dog's cheats on real entity contexts, with a still clock, a seeded random and
// statistics that only add up in a map. The dog is spread over several contexts: a creature in the
// game context, an Npc entity with the same NpcId, a character in the umpire context with the same
// instance id, and two offers. Each test creates just the parts its action needs, calls the action
// and reads the components back. The last test leaves nearly all of them out and checks that the
// actions only log.
class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    // The map creates a missing counter at 0, so the first increment needs no set-up.
    void IncrementValue(const std::string& parameter, double value) override { counters[parameter] += value; }
    std::map<std::string, double> counters;
};

struct Dog : ::testing::Test {
    GameEntity& Creature(std::int32_t id, ETeam team) {
        GameEntity* creature = contexts.game().CreateEntity();
        creature->AddId(InstanceId(id));
        creature->AddTeam(team);
        // The list is there from the start, though empty, so the tests can read it before any
        // cheat has written to it.
        creature->AddHostileTeams(std::vector<ETeam>{});
        return *creature;
    }
    GameEntity& MakeDog() {
        // The id 9 is what ties this creature to the umpire character and to the target of the
        // attack in the health test.
        GameEntity& dog = Creature(9, ETeam::Pet);
        dog.AddNpc(Ecs::Npc::NpcId("Dog"));
        return dog;
    }
    NpcEntity& MakeDogNpc() {
        NpcEntity* npc = contexts.npc().CreateEntity();
        npc->AddName("Dog");
        npc->AddNpcId(Ecs::Npc::NpcId("Dog"));
        // Starting at Stay makes the change to Follow visible.
        npc->AddNpcState(Ecs::Npc::ENpcState::Stay);
        npc->AddPetTakeCount(2);
        return *npc;
    }
    OffersEntity& Offer(const char* id) {
        OffersEntity* offer = contexts.offers().CreateEntity();
        offer->AddOfferId(TradeImplementation::Assets::OfferId(id));
        // End time, state and current flag all start at values that the discount cheats should
        // change, so an action that does nothing is noticed.
        offer->AddOfferEndTime(5);
        offer->AddOfferState(Ecs::Offers::EOfferState::Refused);
        offer->isCurrentOffer(true);
        return *offer;
    }

    Platform::LogCapture logs;
    ::Contexts contexts;
    Ecs::Npc::NpcContextProvider npcProvider{contexts};
    Shared::SharedContextProvider sharedProvider{contexts.shared()};
    Shared::OffersContextProvider offersProvider{Platform::Di::byHand, contexts.offers()};
    CountingStatistics statistics;
    // A fixed seed makes each run draw the same numbers.
    Platform::Engine::SeededRandom random{3};
    Ecs::Combat::AttackHelper attacks{contexts.umpire(),
                                      contexts.attack(),
                                      contexts.items(),
                                      contexts.game(),
                                      contexts.fsm(),
                                      contexts.fsmState(),
                                      random};
    CoreTests::StillClock clock;
    // Creature already uses contexts while the members are being built, so contexts must stay
    // declared above this line. The same goes for what is passed to the cheat below.
    GameEntity& player = Creature(1, ETeam::Player);
    DogCheat cheat{Ui::Cheats::DogCheatNeeds{npcProvider, sharedProvider, statistics, contexts.game(), attacks,
                                             offersProvider, clock, contexts.umpire()}};

    void SetUp() override { player.isPlayer(true); }
};

// Each Enemy adds the other's team to both lists; one Friend takes one entry away again.
TEST_F(Dog, EnemyTwiceThenFriendOnceLeavesOneEntryEachWay) {
    GameEntity& dog = MakeDog();
    cheat.MakeEnemy();
    cheat.MakeEnemy();
    // The lists keep duplicates: two calls leave two equal entries. That is why a single Friend
    // does not yet end the hostility.
    EXPECT_EQ(player.hostileTeams().List, (std::vector<ETeam>{ETeam::Pet, ETeam::Pet}));
    EXPECT_EQ(dog.hostileTeams().List, (std::vector<ETeam>{ETeam::Player, ETeam::Player}));
    cheat.MakeFriend();
    EXPECT_EQ(player.hostileTeams().List, (std::vector<ETeam>{ETeam::Pet}));
    EXPECT_EQ(dog.hostileTeams().List, (std::vector<ETeam>{ETeam::Player}));
}

TEST_F(Dog, SwapTeamsExchangesThePlayersAndTheDogsTeam) {
    GameEntity& dog = MakeDog();
    cheat.SwapTeams();
    // Each side must get the other's former team. Writing one before reading the other would leave
    // both with the same team.
    EXPECT_EQ(player.team().Value, ETeam::Pet);
    EXPECT_EQ(dog.team().Value, ETeam::Player);
}

TEST_F(Dog, GetSendsTheDogToThePlayerFollowingAndCountsIt) {
    // The place the dog is sent to is taken from the shared player entity and not from the game
    // creature, so this entity is needed for Get.
    SharedEntity* shared = contexts.shared().CreateEntity();
    shared->isPlayer(true);
    shared->AddCurrentLocation(Plan::LocationId("Location.City"));
    NpcEntity& npc = MakeDogNpc();
    cheat.Get();
    EXPECT_EQ(npc.whereabouts().Name, Plan::LocationId("Location.City"));
    EXPECT_EQ(npc.whereabouts().Point, "Follower");
    EXPECT_EQ(npc.npcState().Value, Ecs::Npc::ENpcState::Follow);
    // The counter stands at exactly 1, so one Get counts once.
    EXPECT_EQ(statistics.counters["DogHealing"], 1.0);
    cheat.Stay();
    EXPECT_EQ(npc.npcState().Value, Ecs::Npc::ENpcState::Stay);
    cheat.AddTakeCount();
    // The count began at 2, and this one call makes it 3, so Get and Stay before it did not add to
    // it.
    EXPECT_EQ(npc.petTakeCount().Value, 3);
}

TEST_F(Dog, MakeItDeadDealsTrueDamageAndSetOneHealthLeavesOne) {
    MakeDog();
    // Health belongs to the umpire entity, which is found by the dog's instance id, so both ids
    // have to be 9.
    UmpireEntity* character = contexts.umpire().CreateEntity();
    character->AddId(InstanceId(9));
    character->AddHealth(40.0f);
    cheat.SetOneHealth();
    EXPECT_EQ(character->health().Value, 1.0f);
    cheat.MakeItDead();
    // Killing goes through an attack entity. No combat rules run in this test, so the attack is
    // still there to be read.
    ASSERT_EQ(contexts.attack().count(), 1);
    const std::vector<AttackEntity*> made = contexts.attack().GetEntities();
    // Calling front on an empty vector is undefined, so an empty result becomes null and the next
    // check reports it.
    AttackEntity* attack = made.empty() ? nullptr : made.front();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->target().Id, InstanceId(9));
    EXPECT_EQ(attack->power().Amount, 1000.0f);
}

TEST_F(Dog, TheDiscountsMoveTheNecrodogOffersClock) {
    // Both offers begin as current. Making the discount available must leave only the second one
    // so.
    OffersEntity& original = Offer("NecrodogOriginal");
    OffersEntity& offer = Offer("Necrodog");
    cheat.AvailableDiscount();
    EXPECT_FALSE(original.isCurrentOffer());
    EXPECT_TRUE(offer.isCurrentOffer());
    EXPECT_EQ(offer.offerState().State, Ecs::Offers::EOfferState::Available);
    // The clock stands still, so the end time can be compared exactly: now plus 60 here, and now
    // plus 10 once the discount is made unavailable.
    EXPECT_EQ(offer.offerEndTime().Timestamp, clock.now + 60);
    cheat.UnavailableDiscount();
    EXPECT_EQ(offer.offerEndTime().Timestamp, clock.now + 10);
}

// Without the dog, its Npc entity or the offers, every action logs what is missing and changes
// nothing: the player's team and lists, the one offer there is.
TEST_F(Dog, EachActionWithoutWhatItNeedsLogsAndChangesNothing) {
    // Only one of the two offers exists. Its current flag has to survive, so the cheat must find
    // both offers before it changes either.
    OffersEntity& original = Offer("NecrodogOriginal");
    // The names serve only as failure messages, since all actions run through one loop.
    const std::vector<std::pair<const char*, std::function<void()>>> actions{
        {"Swap teams", [this] { cheat.SwapTeams(); }},
        {"GET", [this] { cheat.Get(); }},
        {"Follow", [this] { cheat.Follow(); }},
        {"Stay", [this] { cheat.Stay(); }},
        {"Dog Enemy", [this] { cheat.MakeEnemy(); }},
        {"Dog Friend", [this] { cheat.MakeFriend(); }},
        {"Make It Dead", [this] { cheat.MakeItDead(); }},
        {"Set 1 Health", [this] { cheat.SetOneHealth(); }},
        {"Available Discount", [this] { cheat.AvailableDiscount(); }},
        {"Unavailable Discount", [this] { cheat.UnavailableDiscount(); }},
        {"+Take count", [this] { cheat.AddTakeCount(); }},
    };
    for (const auto& [name, action] : actions) {
        // Cleared before each action, so the single warning belongs to that action. One total at
        // the end could hide an action that logs twice behind one that stays silent.
        logs.Clear();
        action();
        EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 1u) << name;
    }
    EXPECT_EQ(player.team().Value, ETeam::Player);
    EXPECT_TRUE(player.hostileTeams().List.empty());
    EXPECT_TRUE(original.isCurrentOffer());
    EXPECT_EQ(contexts.attack().count(), 0);
    // Looking the key up with count does not insert it, whereas the index operator would create a
    // counter of 0.
    EXPECT_EQ(statistics.counters.count("DogHealing"), 0u);
}

} // namespace DogCheatTest
