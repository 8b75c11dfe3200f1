/*
 * Checks the offers context and the components its entities carry, using a fixture that builds a
 * context and prepares its entity indices before each test body. Tests either create entities and
 * attach components to them, or go through the context's own calls for the offer queues, which
 * live on a single holder entity. The searches by running type, product and discount product are
 * then asked for entities by pointer, so a match means the same entity and not an equal one.
 * Expected texts, component positions and error messages are spelled out literally, so changing
 * one in the code means changing it here too.
 */
#include "ecs/Offers/OffersContext.h"
#include "economy/offers/OffersContextExtensions.h"
#include "ecs/Offers/OffersEntity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Ecs::Offers::EOfferGroup;
using Ecs::Offers::EOfferRefuseCondition;
using Ecs::Offers::EOfferType;
using TradeImplementation::Assets::OfferId;
using Queues = Platform::InsertionOrderedMap<EOfferGroup, std::vector<OfferId>>;

class OffersContextTest : public ::testing::Test {
protected:
    // googletest constructs a new fixture for every test, so counts such as one entity after the
    // queues are set start from an empty context.
    OffersContextTest() { context.InitializeEntityIndices(); }

    // Gives the entity nothing but its id; each test adds just the components it is about, which
    // lets the absence of a component be tested as well. The tests use the returned pointer but
    // never delete it.
    OffersEntity* Offer(const char* id) {
        OffersEntity* offer = context.CreateEntity();
        offer->AddOfferId(OfferId(id));
        return offer;
    }

    // Builds a map with exactly one group. An empty id list still makes an entry for that group,
    // which differs from a map without the group.
    static Queues QueuesOf(EOfferGroup group, std::vector<OfferId> ids) {
        Queues queues;
        queues.Set(group, std::move(ids));
        return queues;
    }

    OffersContext context;
};

TEST_F(OffersContextTest, TheComponentsStandInTheirIndexOrderWithTheSharedClassesLast) {
    const std::vector<std::string>& names = OffersComponentsLookup::componentNames();
    // An assertion that ends the test, because the reads below go up to index 28 and would run
    // past the end of a shorter list.
    ASSERT_EQ(names.size(), 29u);
    // The constant and the name list must agree. A component inserted in the middle changes both
    // totals and shifts the positions after it.
    EXPECT_EQ(OffersComponentsLookup::TotalComponents, 29);
    EXPECT_EQ(names[0], "Id");
    EXPECT_EQ(names[7], "InitialOffer");
    EXPECT_EQ(names[14], "OfferQueues");
    EXPECT_EQ(names[25], "Sku");
    EXPECT_EQ(names[26], "ShopCohort");
    EXPECT_EQ(names[27], "Blocked");
    EXPECT_EQ(names[28], "IconId");
}

TEST_F(OffersContextTest, ReplacingTheQueuesMakesTheHolderOnceAndThenChangesOnlyItsComponent) {
    EXPECT_FALSE(context.hasOfferQueues());
    context.ReplaceOfferQueues(Queues());
    ASSERT_TRUE(context.hasOfferQueues());
    // Kept to show that the second replace reuses this entity: the pointer stays equal and the
    // count stays at 1.
    OffersEntity* holder = context.offerQueuesEntity();
    context.ReplaceOfferQueues(QueuesOf(EOfferGroup::Regular, {OfferId("A")}));
    EXPECT_EQ(context.offerQueuesEntity(), holder);
    EXPECT_EQ(context.count(), 1);
    EXPECT_TRUE(context.offerQueues().Has(EOfferGroup::Regular));

    // Removing the queues takes the holder entity with them, so the count drops from 1 to 0.
    context.RemoveOfferQueues();
    EXPECT_FALSE(context.hasOfferQueues());
    EXPECT_EQ(context.count(), 0);
}

TEST_F(OffersContextTest, SettingTheQueuesTwiceIsRefusedAndKeepsTheFirst) {
    OffersEntity* first = context.SetOfferQueues(QueuesOf(EOfferGroup::Coins, {OfferId("A")}));
    // A plain EXPECT_THROW would not let the message and the hint be compared, so the exception is
    // caught by hand.
    try {
        context.SetOfferQueues(Queues());
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(error.Message(),
                  "Could not set OfferQueues!\nOffers already has an entity with Ecs.Offers.OfferQueuesComponent!");
        EXPECT_EQ(error.Hint(), "You should check if the context already has a offerQueuesEntity before setting it "
                                "or use context.ReplaceOfferQueues().");
    }
    // The refused call passed an empty map, so finding the Coins group still there shows that
    // neither the holder nor its data was touched.
    EXPECT_EQ(context.offerQueuesEntity(), first);
    EXPECT_EQ(context.count(), 1);
    EXPECT_TRUE(context.offerQueues().Has(EOfferGroup::Coins));
}

TEST_F(OffersContextTest, TheQueuesHandOutTheirIdsFirstToStartFirst) {
    context.SetOfferQueues(QueuesOf(EOfferGroup::Regular, {OfferId("A"), OfferId("B")}));
    Ecs::Offers::OfferQueuesComponent& queues = context.offerQueues();
    // Writes through the reference into the component held by the context, so the Has calls below
    // see the new group.
    queues.Dictionary.Set(EOfferGroup::Coins, {});
    EXPECT_FALSE(queues.Has(EOfferGroup::Coins));    // an empty list
    EXPECT_FALSE(queues.Has(EOfferGroup::Backpack)); // no list at all
    // A was listed before B and comes out first. Each call also removes what it returns, which
    // leaves the Regular list empty after two.
    EXPECT_EQ(queues.Dequeue(EOfferGroup::Regular).Value(), "A");
    EXPECT_EQ(queues.Dequeue(EOfferGroup::Regular).Value(), "B");
    EXPECT_FALSE(queues.Has(EOfferGroup::Regular));
    // Dequeue throws both for a list that has been drained and for a group that never had one, so
    // callers need to ask Has first.
    EXPECT_THROW(queues.Dequeue(EOfferGroup::Regular), Platform::Exception);
    EXPECT_THROW(queues.Dequeue(EOfferGroup::Backpack), Platform::Exception);
}

TEST_F(OffersContextTest, TheComponentsPrintTheirTextForms) {
    OffersEntity* offer = Offer("Offer.Set");
    offer->AddMinimumGearScore(21.5f);
    offer->AddMaximumGearScore(40.0f);
    offer->AddOfferDuration(3600);
    offer->AddOfferEndTime(0);
    offer->AddOfferGroup(EOfferGroup::Necrodog);
    offer->AddOfferType(EOfferType::Situational);
    offer->AddOrder(-2);
    offer->AddRefuseCondition(EOfferRefuseCondition::ShowWithTime);
    offer->AddShowCount(3);
    offer->AddShowRemain(1);
    offer->AddOfferState(Ecs::Offers::EOfferState::Refused);
    offer->AddDiscount(Ecs::Offers::EDiscount::P25);
    offer->isCurrentOffer(true);
    // Two groups but only one id in total: the expected OffersQueues[2] shows that the text counts
    // groups, including one with an empty list.
    context.SetOfferQueues(QueuesOf(EOfferGroup::Regular, {}));
    context.offerQueues().Dictionary.Set(EOfferGroup::Coins, {OfferId("A")});

    // Calls ToString through the component interface. The argument appears in none of the expected
    // texts.
    const auto text = [](const Platform::Ecs::IComponent& component) { return component.ToString("unused"); };
    struct Case {
        std::string text;
        std::string expected;
    };
    // Some components print their value and others only a name: the duration of 3600 gives plain
    // Duration. A whole float loses its fraction, so 40.0f prints as 40 while 21.5f keeps its
    // half.
    for (const Case& c : {
             Case{text(offer->minimumGearScore()), "MinimumGearScore[21.5]"},
             Case{text(offer->maximumGearScore()), "MaximumGearScore[40]"},
             Case{text(offer->offerDuration()), "Duration"},
             Case{text(offer->offerEndTime()), "EndTime"},
             Case{text(offer->offerGroup()), "OfferGroup[Necrodog]"},
             Case{text(offer->offerId()), "OfferId[Offer.Set]"},
             Case{text(context.offerQueues()), "OffersQueues[2]"},
             Case{text(offer->offerType()), "OfferType[Situational]"},
             Case{text(offer->order()), "Order[-2]"},
             Case{text(offer->refuseCondition()), "RefuseCondition[ShowWithTime]"},
             Case{text(offer->showCount()), "ShowCount[3]"},
             Case{text(offer->showRemain()), "ShowRemain[1]"},
             Case{text(offer->offerState()), "OfferState"},
             Case{text(offer->discount()), "Discount"},
             Case{text(*offer->GetComponent(OffersComponentsLookup::CurrentOffer)), "CurrentOffer"},
         }) {
        EXPECT_EQ(c.text, c.expected);
    }
    // The accessors return the component, which converts to the enum it holds.
    EXPECT_EQ(static_cast<EOfferGroup>(offer->offerGroup()), EOfferGroup::Necrodog);
    EXPECT_EQ(static_cast<Ecs::Offers::EOfferState>(offer->offerState()), Ecs::Offers::EOfferState::Refused);
}

// ShowWithTime depends on both, so the two answers are independent flags and not alternatives.
TEST_F(OffersContextTest, TheRefuseConditionTellsTimeAndShowDependence) {
    struct Case {
        EOfferRefuseCondition condition;
        bool time;
        bool show;
    };
    for (const Case& c :
         {Case{EOfferRefuseCondition::Time, true, false}, Case{EOfferRefuseCondition::Show, false, true},
          Case{EOfferRefuseCondition::ShowWithTime, true, true}}) {
        OffersEntity* offer = context.CreateEntity();
        offer->AddRefuseCondition(c.condition);
        EXPECT_EQ(offer->refuseCondition().TimeDependent(), c.time) << Ecs::Offers::ToString(c.condition);
        EXPECT_EQ(offer->refuseCondition().ShowDependent(), c.show) << Ecs::Offers::ToString(c.condition);
    }
}

TEST_F(OffersContextTest, TheCurrentOfferOfATypeIsTheOneRunning) {
    OffersEntity* waiting = Offer("Set.A");
    waiting->AddOfferType(EOfferType::Set);
    OffersEntity* running = Offer("Set.B");
    running->AddOfferType(EOfferType::Set);
    OffersEntity* coins = Offer("Coins.A");
    coins->AddOfferType(EOfferType::Coins);
    coins->isCurrentOffer(true);
    using Ecs::Offers::OffersContextExtensions::FindCurrentOffer;
    // Two offers have the type Set but neither is running, and the running one is of type Coins.
    // Type and flag must match on the same entity.
    EXPECT_EQ(FindCurrentOffer(context, EOfferType::Set), nullptr);
    running->isCurrentOffer(true);
    EXPECT_EQ(FindCurrentOffer(context, EOfferType::Set), running);
    EXPECT_EQ(FindCurrentOffer(context, EOfferType::Coins), coins);
    // No offer has this type at all, which gives null just as a type with no running offer does.
    EXPECT_EQ(FindCurrentOffer(context, EOfferType::Pet), nullptr);
}

TEST_F(OffersContextTest, OffersAreFoundByProductInEntityOrderPassingOverThoseWithoutOne) {
    using namespace Ecs::Offers::OffersContextExtensions;
    const Trade::ProductId product("Pack.Set");
    const Trade::ProductId discount("Pack.Set.A");
    // Created first, so a search in entity order meets it before any match and has to step over
    // the missing components.
    Offer("Bare"); // neither component
    OffersEntity* first = Offer("A");
    first->AddProductId(product);
    first->AddDiscountProductId(discount);
    OffersEntity* second = Offer("B");
    // Same product as the first offer, so the search by product has two candidates and must return
    // the one created earlier.
    second->AddProductId(product);
    second->AddDiscountProductId(Trade::ProductId("Pack.Set.B"));
    EXPECT_EQ(FindOfferByProduct(context, product), first);
    EXPECT_EQ(FindOfferByDiscountProduct(context, discount), first);
    EXPECT_EQ(FindOfferByDiscountProduct(context, Trade::ProductId("Pack.Set.B")), second);
    // The ids are swapped between the two searches: a discount product is not found as a product,
    // nor the other way round.
    EXPECT_EQ(FindOfferByProduct(context, discount), nullptr);
    EXPECT_EQ(FindOfferByDiscountProduct(context, product), nullptr);
}

TEST_F(OffersContextTest, AnOfferWithoutTheRepurchasableFlagReadsAsNotRepurchasable) {
    OffersEntity* offer = Offer("A");
    EXPECT_FALSE(offer->isRepurchasable());
    offer->isRepurchasable(true);
    EXPECT_TRUE(offer->isRepurchasable());
}

TEST(OfferIdTest, NoneIsTheEmptyTextAndAnIdReadsAsItsText) {
    EXPECT_EQ(OfferId::None(), OfferId(""));
    const OfferId id("Offer.Pet");
    // An id converts to its text implicitly, without a call to Value().
    const std::string& text = id;
    EXPECT_EQ(text, "Offer.Pet");
    EXPECT_NE(id, OfferId::None());
}

} // namespace
