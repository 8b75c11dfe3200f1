// How a backpack offer opens: at once for the HUD, the shop and the upgrade button, through the
// deferred queue for the location offer and the inventory closing with almost no free cells, and
// the window opening itself.

#include "BackpackOfferWorld.h"
#include "economy/offers/backpack/BackpackOfferDeferredHandler.h"
#include "economy/offers/backpack/BackpackOfferOpenParts.h"
#include "economy/offers/backpack/BackpackOfferOpener.h"
#include "economy/offers/backpack/BackpackOfferWindowOpenProcessor.h"
#include "ecs/DeferredMessage/DeferredMessageMatcher.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "support/items/ContainerWorld.h"
#include "ui/framework/windows/AWindow.h"

#include <algorithm>
#include <optional>

namespace BackpackOfferTests {
namespace {

using Ui::Offers::EBackpackOfferOpenType;
namespace Deferred = Ecs::DeferredMessage::DeferredMessageExtensions;

// Tests either call the processor, which opens a window at once, or let a part put a message in
// `deferred` and look at what was queued. The world's `windows` only records openings, so its
// counters and last values stand for what the player would see.
class BackpackOfferOpeningTest : public BackpackOfferWorld {
protected:
    std::vector<DeferredMessageEntity*> Messages() {
        std::vector<DeferredMessageEntity*> found;
        // Finds messages by their BackpackOffer component, so a message enqueued without that
        // component is not listed.
        for (DeferredMessageEntity* message : deferred.GetGroup(DeferredMessageMatcher::BackpackOffer()))
            found.push_back(message);
        return found;
    }
    // The position in the settings matters: Multi comes before Vip, and the no-slots part walks
    // the choices in that order.
    const Ui::Offers::Database::BackpackOfferElement& Vip() const { return settings.Backpacks[1]; }
    const Ui::Offers::Database::BackpackOfferElement& Multi() const { return settings.Backpacks[0]; }

    // The player's backpack with that many cells, the first `full` of them holding something.
    void Backpack(std::int32_t cells, std::int32_t full) {
        // The link to the player's id is what makes this container the player's own backpack.
        StorekeeperEntity& container = Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(
            *world.factory.Create(cells, Ecs::Storekeeper::EContainerType::Backpack), PlayerId);
        // One item to a cell from cell 0 up, so `cells - full` cells stay free; `full` must not be
        // more than `cells`.
        for (std::int32_t i = 0; i < full; ++i) world.Put(container, i, "Resource.Nails", 1);
    }

    Ui::Offers::BackpackOfferWindowOpenProcessor processor{{offers, analytics, clock, windows}};
    Support::Items::EntityContainerWorld world;
};

// The number of elements in the choice decides the window: Vip has one and Multi two. Each element
// is reduced to the variant sold now, so the window gets "Offer.Vip.Discount" and not "Offer.Vip".
TEST_F(BackpackOfferOpeningTest, OneOfferOpensTheOneBackpackWindowAndTwoTheOther) {
    processor.Open(EBackpackOfferOpenType::Hud, Vip(), true, false, nullptr);
    EXPECT_EQ(windows.opened, 1);
    EXPECT_TRUE(windows.lastType.Is<Ui::Offers::BackpackOfferWindow>());
    EXPECT_EQ(windows.lastOpenType, Tarvesk::Windows::EOpenWindowType::Default);
    ASSERT_EQ(windows.ones, 1);
    EXPECT_EQ(windows.OneId(), OfferId("Offer.Vip.Discount"));
    // Opened directly and not from the queue, so there is no message for the window to complete.
    EXPECT_EQ(windows.OneMessage(), nullptr);
    EXPECT_EQ(analytics.GetValue("Offer.Backpack.OpenFrom"), "Hud");

    processor.Open(EBackpackOfferOpenType::Shop, Multi(), true, false, nullptr);
    EXPECT_TRUE(windows.lastType.Is<Ui::Offers::TwoBackpacksOfferWindow>());
    ASSERT_EQ(windows.twos, 1);
    // One id for each element, in the settings' order: the first has only a regular variant, the
    // second sells its discount.
    EXPECT_EQ(windows.TwoIds(), (std::vector{OfferId("Offer.Multi.A"), OfferId("Offer.Multi.B.Discount")}));
    EXPECT_EQ(windows.TwoMessage(), nullptr);
    EXPECT_EQ(analytics.GetValue("Offer.Backpack.OpenFrom"), "Shop");
    EXPECT_EQ(Errors(), 0U);
}

// The two flags after the choice are separate: the first makes the primary offer current, the
// second marks it shown. The clocks start whatever the flags say.
TEST_F(BackpackOfferOpeningTest, OpeningStartsEveryOffersClockOnceAndMakesThePrimaryTheOneCurrent) {
    // Starts with the other offer current, to show that opening takes the flag away from it.
    Offer("Offer.Multi.A").isCurrentOffer(true);
    processor.Open(EBackpackOfferOpenType::Hud, Multi(), true, false, nullptr);
    EXPECT_FALSE(Offer("Offer.Multi.A").isCurrentOffer());
    // The primary offer is the second of the two here, so being first in the list does not make an
    // offer current.
    EXPECT_TRUE(Offer("Offer.Multi.B.Discount").isCurrentOffer());
    EXPECT_EQ(Offer("Offer.Multi.A").offerEndTime().Timestamp, clock.now + 3600);
    EXPECT_EQ(Offer("Offer.Multi.B.Discount").offerEndTime().Timestamp, clock.now + 3600);
    EXPECT_FALSE(Offer("Offer.Multi.B.Discount").isOfferShowed());
    // Untouched: the variants not sold now.
    EXPECT_EQ(Offer("Offer.Multi.B").offerEndTime().Timestamp, 0);

    // Kept before the clock moves on, as the value a second opening must not change.
    const std::int64_t first = clock.now + 3600;
    clock.now += 100;
    processor.Open(EBackpackOfferOpenType::Hud, Multi(), true, true, nullptr);
    // Restarting the clock would give `first + 100`; an end time already set is left alone, so
    // reopening the window cannot prolong the offer.
    EXPECT_EQ(Offer("Offer.Multi.A").offerEndTime().Timestamp, first);
    EXPECT_EQ(Offer("Offer.Multi.B.Discount").offerEndTime().Timestamp, first);
    EXPECT_TRUE(Offer("Offer.Multi.B.Discount").isOfferShowed());

    // Not set active: the current offer stays.
    processor.Open(EBackpackOfferOpenType::LocationOffer, Vip(), false, false, nullptr);
    EXPECT_TRUE(Offer("Offer.Multi.B.Discount").isCurrentOffer());
    EXPECT_FALSE(Offer("Offer.Vip.Discount").isCurrentOffer());
    // This offer's clock starts only now, 100 seconds after the others, and it starts although the
    // offer was not made current.
    EXPECT_EQ(Offer("Offer.Vip.Discount").offerEndTime().Timestamp, clock.now + 3600);
}

// The handler takes a message only while a main window is on top, then passes the message's own
// values to the processor. The message goes along to the window, which from then on is responsible
// for it.
TEST_F(BackpackOfferOpeningTest, AQueuedMessageIsMadeSelfSufficientAndGoesToTheWindow) {
    DeferredMessageEntity* message = nullptr;
    // Hands the new message back through its third argument, so it must succeed before `message`
    // is used.
    ASSERT_TRUE(
        Deferred::CreateAndEnqueue(deferred, Ecs::DeferredMessage::EDeferredMessageType::BackpackOffer, message, true));
    message->AddBackpackOffer(EBackpackOfferOpenType::NoSlotsOffer,
                              std::make_shared<Ui::Offers::Database::BackpackOfferElement>(Multi()), true, true);

    Ui::Offers::BackpackOfferDeferredHandler handler{{processor}};
    // No window has been reported yet, which counts as not being on a main one.
    EXPECT_FALSE(handler.Accept(*message));
    Tarvesk::Windows::StandInWindow<> notMain("Inventory");
    class Hud final : public Tarvesk::Windows::StandInWindow<>, public Tarvesk::Windows::IMainWindow {
    public:
        Hud() : StandInWindow("Hud") {}
    } hud;
    handler.OnWindowChange(&hud);
    EXPECT_TRUE(handler.Accept(*message));
    handler.Apply(*message);
    // Already false after Apply: the handler does not wait for the window to close, since the
    // self-sufficient message now lives on its own.
    EXPECT_FALSE(handler.InProgress());

    EXPECT_TRUE(message->isSelfSufficient());
    ASSERT_EQ(windows.twos, 1);
    EXPECT_EQ(windows.TwoMessage(), message);
    EXPECT_EQ(windows.TwoIds(), (std::vector{OfferId("Offer.Multi.A"), OfferId("Offer.Multi.B.Discount")}));
    EXPECT_TRUE(Offer("Offer.Multi.B.Discount").isOfferShowed());
    EXPECT_TRUE(Offer("Offer.Multi.B.Discount").isCurrentOffer());
    EXPECT_EQ(analytics.GetValue("Offer.Backpack.OpenFrom"), "NoSlotsOffer");

    // The answer follows the latest window reported, not the first main one seen.
    handler.OnWindowChange(&notMain);
    EXPECT_FALSE(handler.Accept(*message));
}

// The processor has to find an offer to show before it changes the message. A message marked
// self-sufficient without a window would have nothing left to finish it.
TEST_F(BackpackOfferOpeningTest, AChoiceWithNoOfferToShowOpensNothingAndLeavesTheMessageToTheQueue) {
    DeferredMessageEntity* message = nullptr;
    ASSERT_TRUE(
        Deferred::CreateAndEnqueue(deferred, Ecs::DeferredMessage::EDeferredMessageType::BackpackOffer, message, true));
    // A copy, so that the shared settings keep their real Vip choice. An unknown discount and an
    // empty regular variant leave its single element with nothing to sell.
    Ui::Offers::Database::BackpackOfferElement gone = Vip();
    gone.Elements[0].Discount.Offer = OfferId("Offer.Gone");
    gone.Elements[0].Regular = {};
    processor.Open(EBackpackOfferOpenType::LocationOffer, gone, true, true, message);
    EXPECT_EQ(windows.opened, 0);
    // Self-sufficient, it would wait for a window that never completes it.
    EXPECT_FALSE(message->isSelfSufficient());
    // The primary offer, the entry and the window that does not open are each reported.
    EXPECT_EQ(Errors(), 3U);
}

// The parts ------------------------------------------------------------------------------------

TEST_F(BackpackOfferOpeningTest, TheRegularPartOpensTheChosenKindAtOnceAsCurrent) {
    // This part skips the queue. It looks up the kind in the settings and calls the processor with
    // the offer set active but not marked shown, so an opening the player asked for does not use
    // up the no-slots offer.
    Ui::Offers::RegularOfferBackpackOfferOpenPart part{{processor, settings}};
    for (EBackpackOfferOpenType source :
         {EBackpackOfferOpenType::Hud, EBackpackOfferOpenType::Shop, EBackpackOfferOpenType::Upgrade})
        EXPECT_TRUE(part.Accept(source));
    EXPECT_FALSE(part.Accept(EBackpackOfferOpenType::NoSlotsOffer));
    EXPECT_FALSE(part.Accept(EBackpackOfferOpenType::LocationOffer));

    part.Open(EBackpackOfferOpenType::Upgrade, EBackpackOfferType::VipBackpack);
    EXPECT_TRUE(windows.lastType.Is<Ui::Offers::BackpackOfferWindow>());
    EXPECT_TRUE(Offer("Offer.Vip.Discount").isCurrentOffer());
    EXPECT_FALSE(Offer("Offer.Vip.Discount").isOfferShowed());
    EXPECT_EQ(analytics.GetValue("Offer.Backpack.OpenFrom"), "Upgrade");
}

// The kind passed in is ignored: Multi is asked for and Vip is queued. The second call finds the
// first message still waiting and adds none.
TEST_F(BackpackOfferOpeningTest, TheLocationPartQueuesTheVipOfferOnce) {
    Ui::Offers::LocationOfferOfferBackpackOfferOpenPart part{{deferred, settings}};
    EXPECT_TRUE(part.Accept(EBackpackOfferOpenType::LocationOffer));
    EXPECT_FALSE(part.Accept(EBackpackOfferOpenType::Hud));
    part.Open(EBackpackOfferOpenType::LocationOffer, EBackpackOfferType::MultiBackpack);
    part.Open(EBackpackOfferOpenType::LocationOffer, EBackpackOfferType::MultiBackpack);
    const std::vector<DeferredMessageEntity*> messages = Messages();
    ASSERT_EQ(messages.size(), 1U);
    const auto& values = messages[0]->backpackOffer();
    EXPECT_EQ(values.OpenFrom, EBackpackOfferOpenType::LocationOffer);
    EXPECT_EQ(values.Offer->Type, EBackpackOfferType::VipBackpack);
    // With both flags off, opening this message later leaves the player's current offer and the
    // shown marks as they are.
    EXPECT_FALSE(values.SetActive);
    EXPECT_FALSE(values.MaskAsShowed);
    EXPECT_EQ(windows.opened, 0);
}

// Something is queued only if the backpack has cells, at most two of them are free and no backpack
// offer waits already. The search then starts at the given kind and takes the first choice whose
// primary offer was not shown.
TEST_F(BackpackOfferOpeningTest, TheNoSlotsPartQueuesTheFirstUnshownChoiceFromTheKindWhenTwoCellsOrFewerAreFree) {
    struct Case {
        const char* name;
        std::int32_t cells;
        std::int32_t full;
        EBackpackOfferType kind;
        std::vector<const char*> shown; // offers marked shown before
        bool waiting;                   // a backpack offer message waits already
        // Empty when nothing may be queued; the row's `setActive` is then not looked at.
        std::optional<EBackpackOfferType> queued;
        bool setActive;
    };
    // With 5 cells, 2 full leaves 3 free and queues nothing, while 3 full leaves 2 and queues
    // Multi. When "Offer.Multi.B.Discount" was shown, Multi is passed over although
    // "Offer.Multi.A" was not, and Vip is queued without being set active, because it is not the
    // kind asked for. With 0 cells, the 0 free ones do not count as a full backpack.
    const std::vector<Case> cases{
        {"three empty cells", 5, 2, EBackpackOfferType::MultiBackpack, {}, false, std::nullopt, false},
        {"two empty cells, Multi",
         5,
         3,
         EBackpackOfferType::MultiBackpack,
         {},
         false,
         EBackpackOfferType::MultiBackpack,
         true},
        {"full, Multi shown: the next choice",
         4,
         4,
         EBackpackOfferType::MultiBackpack,
         {"Offer.Multi.B.Discount"},
         false,
         EBackpackOfferType::VipBackpack,
         false},
        {"Vip: the choices before it are passed over",
         4,
         4,
         EBackpackOfferType::VipBackpack,
         {},
         false,
         EBackpackOfferType::VipBackpack,
         true},
        {"every choice shown",
         4,
         4,
         EBackpackOfferType::MultiBackpack,
         {"Offer.Multi.B.Discount", "Offer.Vip.Discount"},
         false,
         std::nullopt,
         false},
        {"a message waits already", 4, 4, EBackpackOfferType::MultiBackpack, {}, true, std::nullopt, false},
        {"no backpack cells", 0, 0, EBackpackOfferType::MultiBackpack, {}, false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has its own items, scene and queue, so neither a container nor a message of an
        // earlier row can affect this one.
        Support::Items::EntityContainerWorld cells;
        GameContext scene;
        GameEntity* player = scene.CreateEntity();
        player->isPlayer(true);
        player->AddId(PlayerId);
        StorekeeperEntity& container = Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(
            *cells.factory.Create(c.cells, Ecs::Storekeeper::EContainerType::Backpack), PlayerId);
        for (std::int32_t i = 0; i < c.full; ++i) cells.Put(container, i, "Resource.Nails", 1);
        DeferredMessageContext queue;
        queue.InitializeEntityIndices();
        DeferredMessageEntity* waiting = nullptr;
        if (c.waiting) {
            // The waiting message gets its type but no BackpackOffer component, so the part has to
            // recognise it by type.
            ASSERT_TRUE(Deferred::CreateAndEnqueue(queue, Ecs::DeferredMessage::EDeferredMessageType::BackpackOffer,
                                                   waiting, true));
        }
        // The offers are the one thing the rows share, so marks from the row before are cleared
        // first.
        for (OffersEntity* offer : offersContext) offer->isOfferShowed(false);
        for (const char* shown : c.shown) Offer(shown).isOfferShowed(true);

        Ui::Offers::NoSlotsOfferBackpackOfferOpenPart part{{scene, cells.storekeeper, offers, queue, settings}};
        EXPECT_TRUE(part.Accept(EBackpackOfferOpenType::NoSlotsOffer));
        EXPECT_FALSE(part.Accept(EBackpackOfferOpenType::Upgrade));
        part.Open(EBackpackOfferOpenType::NoSlotsOffer, c.kind);

        std::vector<DeferredMessageEntity*> made;
        for (DeferredMessageEntity* message : queue.GetGroup(DeferredMessageMatcher::BackpackOffer()))
            made.push_back(message);
        // In the row with a waiting message this list is empty too, since that message lacks the
        // component the group asks for.
        if (!c.queued) {
            EXPECT_TRUE(made.empty());
            continue;
        }
        ASSERT_EQ(made.size(), 1U);
        const auto& values = made[0]->backpackOffer();
        EXPECT_EQ(values.OpenFrom, EBackpackOfferOpenType::NoSlotsOffer);
        EXPECT_EQ(values.Offer->Type, *c.queued);
        EXPECT_EQ(values.SetActive, c.setActive);
        EXPECT_TRUE(values.MaskAsShowed);
        // Marked shown only when its window opens.
        for (OffersEntity* offer : offersContext) {
            // What the row itself marked as shown; any other mark would have come from queueing.
            const bool before = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* id) {
                                    return offer->offerId().Value.Value() == id;
                                }) != c.shown.end();
            EXPECT_EQ(offer->isOfferShowed(), before) << offer->offerId().Value.Value();
        }
    }
    // Covers all rows: having nothing to offer is an ordinary outcome and is not logged.
    EXPECT_EQ(Errors(), 0U);
}

// The source finds no part that accepts it, so the request ends quietly instead of falling to
// another part.
TEST_F(BackpackOfferOpeningTest, OnTheMapTheNoSlotsRequestFindsNoPart) {
    // The map's parts: the location part before the regular one, and no no-slots part.
    Ui::Offers::LocationOfferOfferBackpackOfferOpenPart location{{deferred, settings}};
    Ui::Offers::RegularOfferBackpackOfferOpenPart regular{{processor, settings}};
    FixedGrade grade;
    grade.level = 1;
    Ui::Offers::BackpackOfferOpener opener{
        {offers, sharedProvider, settings, {&location, &regular}, grade, statistics}};
    // A player with a full backpack and a grade that gives a kind: the conditions for a no-slots
    // offer are met, so the missing part is the only reason nothing happens.
    GamePlayer();
    Backpack(3, 3);

    opener.Open(EBackpackOfferOpenType::NoSlotsOffer);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(windows.opened, 0);

    // The same opener still works for a source it has a part for: the location part refuses the
    // HUD, and the regular one opens the Multi window.
    opener.Open(EBackpackOfferOpenType::Hud);
    EXPECT_TRUE(windows.lastType.Is<Ui::Offers::TwoBackpacksOfferWindow>());
}

} // namespace
} // namespace BackpackOfferTests
