// The product window: the granted-items grid, the buy area of a plain product and of a timed offer,
// the showings that count an offer, purchases, queued messages and the product pictures.

#include "ProductWorld.h"

#include "economy/store/ProductWindow.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace ProductWindowTests {
namespace {

using Ecs::Duderos::EHintType;
using Ecs::Offers::EDiscount;
using Ecs::Offers::EOfferType;
using TradeImplementation::Ui::ProductPreviewData;
using Zelk::Storekeeper::EGrade;
using Zelk::Storekeeper::EItemType;

// The null offer is what makes this a plain product; the offer tests pass the address of an offer
// entity instead.
ProductPreviewData Plain(const std::string& id) { return ProductPreviewData(ProductId(id), nullptr, false); }

// --- The granted items ---

TEST(ProductGrid, NineRowsFillEveryCellAndTenLeaveTheLastCellCountingTheRest) {
    // rows is how many records the product grants, shownCells how many of the nine cells must be
    // visible for it.
    struct Row {
        const char* name;
        int rows;
        int shownCells;
    };
    for (const Row& row :
         std::vector<Row>{{"none", 0, 0}, {"one", 1, 1}, {"nine", 9, 9}, {"ten", 10, 9}, {"twelve", 12, 9}}) {
        SCOPED_TRACE(row.name);
        ProductWorld world;
        std::vector<Trade::ItemRecord> records;
        // The amounts run 1, 2, 3 and so on, which reveals the order of the cells. The item is the
        // same in each record, so this also shows that equal items are not merged into one cell.
        for (int i = 0; i < row.rows; ++i) records.push_back(Record("Wood", i + 1));
        world.products.Add(ProductId("Pack.Rows"), Coins("Pack.Rows", 5, records));
        world.Open(Plain("Pack.Rows"));

        // Cells past the shown ones are checked too, since they have to be hidden and not merely
        // left unfilled.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(world.Preview("Item." + std::to_string(i)).isVisible(), i < row.shownCells) << i;
        // The grid carries the full row count without the cap of nine: 12 rows give 12 here while
        // 9 cells show.
        EXPECT_EQ(world.Preview("Grid").index().Value, row.rows);
        // Up to nine rows, every shown cell holds an item. From ten on, the ninth cell turns into
        // the counter, leaving cells 0 to 7 for items.
        const int filled = row.rows > 9 ? 8 : row.shownCells;
        for (int i = 0; i < filled; ++i) {
            DuderoEntity& cell = world.Preview("Item." + std::to_string(i));
            EXPECT_EQ(cell.index().Value, i + 1) << i;
            // True selects the item face of a cell; the counter cell below has false.
            EXPECT_TRUE(cell.boolean().Value) << i;
            EXPECT_EQ(cell.iconId().Value, "Wood") << i;
        }
        if (row.rows > 9) {
            // The count face with the rows cells 0 to 7 leave out.
            DuderoEntity& last = world.Preview("Item.8");
            EXPECT_FALSE(last.boolean().Value);
            // The ninth row gives up its cell to the counter and is counted with the rest, so ten
            // rows read 2, not 1, and twelve read 4.
            EXPECT_EQ(last.index().Value, row.rows - 8);
        }
    }
}

// Both products open in one world, so the second opening writes to the cell the jacket used before
// it. Whatever the coins row does not need has to be removed or reset, or the jacket's tooltip
// would remain.
TEST(ProductGrid, ACoinsRowIsCommonWithoutLevelOrTooltipEvenInACellThatHadOne) {
    ProductWorld world;
    world.products.Add(ProductId("Pack.Jacket"), Coins("Pack.Jacket", 5, {Record("Cloth.Jacket", 1)}));
    world.products.Add(ProductId("Pack.Gold"), Coins("Pack.Gold", 5, {Record("Currency.Coins", 250)}));
    world.Open(Plain("Pack.Jacket"));
    // Confirms that the jacket did set a tooltip; without that, the later check for its absence
    // would prove nothing.
    ASSERT_TRUE(world.Preview("Item.0").hasHintType());
    world.Hide();

    world.Open(Plain("Pack.Gold"));
    DuderoEntity& cell = world.Preview("Item.0");
    EXPECT_EQ(cell.iconId().Value, "Currency.Coins");
    EXPECT_EQ(cell.index().Value, 250);
    // Level, colour and flag are reset to plain values, while the hint type and item id components
    // have to be gone altogether. isBlockHint then marks the cell as one without a tooltip.
    EXPECT_EQ(cell.level().Value, 0);
    EXPECT_EQ(cell.color().Value, (Platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_FALSE(cell.flag().Value);
    EXPECT_TRUE(cell.isBlockHint());
    EXPECT_FALSE(cell.hasHintType());
    EXPECT_FALSE(cell.hasItemId());
}

// The item type picks the tooltip, and for consumables the second table decides: a medicine gets
// ItemInfo, a food gets ResourceInfo. A drop box has its own hint and is named by a drop box id.
TEST(ProductGrid, TheTooltipFollowsTheItemType) {
    struct Row {
        const char* id;
        EItemType type;
        bool medicine;
        EHintType hint;
        bool dropbox;
    };
    const std::vector<Row> rows{{"Cloth.Coat", EItemType::Cloth, false, EHintType::ItemInfo, false},
                                {"Weapon.Axe", EItemType::Weapon, false, EHintType::ItemInfo, false},
                                {"Tool.Saw", EItemType::Tool, false, EHintType::ItemInfo, false},
                                {"Medkit", EItemType::Consumable, true, EHintType::ItemInfo, false},
                                {"Bread", EItemType::Consumable, false, EHintType::ResourceInfo, false},
                                {"Nails", EItemType::Resource, false, EHintType::ResourceInfo, false},
                                {"Booster.Speed", EItemType::Booster, false, EHintType::ResourceInfo, false},
                                {"Dropbox.Weapons", EItemType::Dropbox, false, EHintType::DropboxItemInfo, true}};
    ProductWorld world;
    std::vector<Trade::ItemRecord> records;
    // Row i becomes record i and so cell i, which the checks below rely on. The table has eight
    // rows; with more than nine, the last cell would become the counter and the mapping would
    // break.
    for (const Row& row : rows) {
        world.items.Add(row.id, row.type, EGrade::Rare, 3);
        // The consumables table gets a row just for consumables, as it is what tells Medkit and
        // Bread apart.
        if (row.type == EItemType::Consumable)
            world.consumables.Add(row.id,
                                  row.medicine ? Storekeeper::EConsumable::Medicine : Storekeeper::EConsumable::Food);
        records.push_back(Record(row.id, 1));
    }
    world.products.Add(ProductId("Pack.Mixed"), Coins("Pack.Mixed", 5, records));
    world.Open(Plain("Pack.Mixed"));

    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].id);
        DuderoEntity& cell = world.Preview("Item." + std::to_string(i));
        // Stops the test here if the component is missing, because the next line reads it.
        ASSERT_TRUE(cell.hasHintType());
        EXPECT_EQ(cell.hintType().Type, rows[i].hint);
        // A cell carries a drop box id or an item id, not both, so a tooltip cannot pick up the
        // wrong one.
        EXPECT_EQ(cell.hasDropboxId(), rows[i].dropbox);
        EXPECT_EQ(cell.hasItemId(), !rows[i].dropbox);
        if (rows[i].dropbox) {
            EXPECT_EQ(cell.dropboxId().Value.Value(), rows[i].id);
        } else {
            EXPECT_EQ(cell.itemId().Id.Value(), rows[i].id);
        }
        EXPECT_EQ(cell.flag().Value, rows[i].dropbox);
        EXPECT_FALSE(cell.isBlockHint());
        // Level 3 is the last argument given to items.Add above, and blue goes with the Rare grade
        // given there.
        EXPECT_EQ(cell.level().Value, 3);
        EXPECT_EQ(cell.color().Value, (Platform::Color{0.0f, 0.0f, 1.0f, 1.0f}));
    }
}

TEST(ProductGrid, AnItemMissingFromTheTableFailsNamingIt) {
    ProductWorld world;
    world.products.Add(ProductId("Pack.Ghost"), Coins("Pack.Ghost", 5, {Record("Ghost.Item", 1)}));
    // The panels are built before the opening, since an opening that comes first fills the preview
    // later. With this order the missing item is met inside the call under EXPECT_THROW.
    world.Build();
    EXPECT_THROW(world.panel->OnWindowOpen(Plain("Pack.Ghost")), Platform::Exception);
}

// --- A plain product ---

TEST(ProductDefaultState, AnOriginalPriceShowsTheDiscountButtonWithBothPricesElseTheSimpleButton) {
    struct Row {
        const char* name;
        bool withOriginal;
    };
    for (const Row& row : std::vector<Row>{{"with an original price", true}, {"without one", false}}) {
        SCOPED_TRACE(row.name);
        ProductWorld world;
        world.products.Add(ProductId("Pack.Gems"), Coins("Pack.Gems", 40, {Record("Wood", 2)}));
        // fake maps a product id to the original price text; having an entry is what switches the
        // window to the discount button.
        if (row.withOriginal) world.helper.fake["Pack.Gems"] = "$9.99";
        world.Open(Plain("Pack.Gems"));

        // Exactly one of these two buttons shows. The loot-box button, badge and timer stay hidden
        // in both cases, as there is no offer behind a plain product.
        EXPECT_EQ(world.Buy("DiscountButton").isVisible(), row.withOriginal);
        EXPECT_EQ(world.Buy("SimpleButton").isVisible(), !row.withOriginal);
        EXPECT_FALSE(world.Buy("LootboxButton").isVisible());
        EXPECT_FALSE(world.Buy("DiscountIcon").isVisible());
        EXPECT_FALSE(world.Buy("Timer").isVisible());
        // The price text is taken from the product itself, so the test does not depend on how a
        // coins price is written.
        const std::string real = world.products.Get(ProductId("Pack.Gems"))->Price().Text();
        // Both buttons get the real price whichever is visible, so the hidden one is filled as
        // well.
        EXPECT_EQ(world.Buy("SimpleButton").label().Value, real);
        EXPECT_EQ(world.Buy("DiscountButton").label().Value, real);
        // Without an original price the hidden discount button holds the text "0" instead of
        // keeping an older price.
        EXPECT_EQ(world.Buy("DiscountButton").string().Value, row.withOriginal ? "$9.99" : "0");
        // For a plain product the id doubles as icon id and as localization key, with
        // ".Description" added for the longer text.
        EXPECT_EQ(world.Preview("OfferIcon").iconId().Value, "Pack.Gems");
        EXPECT_EQ(world.Preview("OfferName").localizationKey().Value, "Pack.Gems");
        EXPECT_EQ(world.Preview("OfferDescription").localizationKey().Value, "Pack.Gems.Description");
        EXPECT_EQ(world.Preview("RewardLabel").localizationKey().Value, "Ui.Share.YouWillGet");
        // No presentation row: no character.
        EXPECT_FALSE(world.Preview("CharacterImage").isVisible());

        // Closing goes back one window and must not start a purchase.
        Tap(world.Preview("CloseButton"));
        EXPECT_EQ(world.windows.backs, 1);
        EXPECT_TRUE(world.store.bought.empty());
    }
}

// Reverses the usual order: the data arrives before Build. The opening has to be remembered and
// applied once the panels exist, or the window would come up blank.
TEST(ProductDefaultState, AWindowOpenedBeforeItsPanelsAreBuiltFillsThePreviewOnceTheyAre) {
    ProductWorld world;
    world.products.Add(ProductId("Pack.Gems"), Coins("Pack.Gems", 40, {Record("Wood", 2), Record("Wood", 5)}));
    world.panel->OnWindowOpen(Plain("Pack.Gems"));
    world.Build();
    world.Show();
    EXPECT_EQ(world.Preview("Grid").index().Value, 2);
    EXPECT_EQ(world.Preview("OfferName").localizationKey().Value, "Pack.Gems");
    EXPECT_TRUE(world.Buy("SimpleButton").isVisible());
}

// The window waits for the store's answer. A tap alone leaves it open, and so does either kind of
// refusal, which lets the player try again.
TEST(ProductDefaultState, ABuyClosesTheWindowOnlyWhenItSucceeds) {
    for (EPurchaseResult result :
         {EPurchaseResult::Failure, EPurchaseResult::NotEnoughCurrency, EPurchaseResult::Success}) {
        SCOPED_TRACE(static_cast<int>(result));
        ProductWorld world;
        world.products.Add(ProductId("Pack.Gems"), Coins("Pack.Gems", 40));
        world.Open(Plain("Pack.Gems"));
        // The answer is held back until Answer is called, so this purchase is still pending when
        // the next button is tapped.
        Tap(world.Buy("SimpleButton"));
        // The loot-box button buys the same way.
        Tap(world.Buy("LootboxButton"));
        // The loot-box button is hidden for a plain product, yet a tap on its entity still buys
        // the same product id, so two entries are expected.
        ASSERT_EQ(world.store.bought, (std::vector<std::string>{"Pack.Gems", "Pack.Gems"}));
        world.store.Answer(result);
        EXPECT_EQ(world.windows.backs, result == EPurchaseResult::Success ? 1 : 0);
    }
}

// --- A timed offer ---

TEST(ProductOfferState, TheDiscountDecidesTheButtonAndTheBadge) {
    // A null badge stands for "no discount": the simple button shows and no badge icon may be set.
    struct Row {
        EDiscount discount;
        const char* badge;
    };
    for (const Row& row : std::vector<Row>{{EDiscount::None, nullptr}, {EDiscount::P50, "Discount.P50"}}) {
        SCOPED_TRACE(Ecs::Offers::ToName(row.discount));
        ProductWorld world;
        OffersEntity& offer = world.Offer("Set1", EOfferType::Set, row.discount);
        // The product id and the offer have to belong together: the offer "Set1" goes with the
        // product "Pack.Set1".
        world.Open(ProductPreviewData(ProductId("Pack.Set1"), &offer, false));

        const bool discounted = row.badge != nullptr;
        EXPECT_EQ(world.Buy("DiscountButton").isVisible(), discounted);
        EXPECT_EQ(world.Buy("SimpleButton").isVisible(), !discounted);
        EXPECT_EQ(world.Buy("DiscountIcon").isVisible(), discounted);
        // Both prices come from the SKUs: the discount one paid, the regular one crossed out.
        EXPECT_EQ(world.Buy("SimpleButton").label().Value, "$1.99");
        // Both price texts are written even when the discount button is hidden. An offer without a
        // discount still has "$3.99" here, unlike the "0" of a plain product.
        EXPECT_EQ(world.Buy("DiscountButton").string().Value, "$3.99");
        if (discounted) {
            EXPECT_EQ(world.Buy("DiscountIcon").iconId().Value, row.badge);
        } else {
            // The component itself has to be absent, which is stricter than the icon being hidden.
            EXPECT_FALSE(world.Buy("DiscountIcon").hasIconId());
        }
        // An offer supplies its own icon id, where a plain product would have used "Pack.Set1".
        EXPECT_EQ(world.Preview("OfferIcon").iconId().Value, "Offer.Icon.Set1");
        // Showing the offer has to leave its first-run flag off.
        EXPECT_FALSE(offer.isFirstRun());
        // The preview shows the offer's product.
        EXPECT_EQ(world.Preview("OfferName").localizationKey().Value, "Pack.Set1");
    }
}

// Time and ShowWithTime show the timer while Show hides it, though the offer has an end time in
// all three cases.
TEST(ProductOfferState, OnlyATimeBoundOfferShowsTheCountdownFromItsEnd) {
    using Ecs::Offers::EOfferRefuseCondition;
    for (EOfferRefuseCondition condition :
         {EOfferRefuseCondition::Show, EOfferRefuseCondition::Time, EOfferRefuseCondition::ShowWithTime}) {
        SCOPED_TRACE(Ecs::Offers::ToString(condition));
        ProductWorld world;
        OffersEntity& offer = world.Offer("Set1", EOfferType::Set, EDiscount::P10);
        offer.ReplaceRefuseCondition(condition);
        // The end is set on the clock's now, so the time left is (now + 90) - now = 90 seconds
        // whatever now is.
        offer.ReplaceOfferEndTime(world.clock.now + 90);
        world.Open(ProductPreviewData(ProductId("Pack.Set1"), &offer, false));

        EXPECT_EQ(world.Buy("Timer").isVisible(), condition != EOfferRefuseCondition::Show);
        // The duration is worked out even for Show, where the timer stays hidden, so visibility
        // depends on the condition and not on the number.
        EXPECT_EQ(world.presenter.ButtonData.Value().Duration, 90);
        EXPECT_DOUBLE_EQ(world.Buy("Timer").timer().Duration, 90.0);
        // The timer starts from the realtime value, not from now, which measures the offer's end.
        // Mixing up the two clocks would shift the countdown.
        EXPECT_DOUBLE_EQ(world.Buy("Timer").timer().Timestamp, world.clock.realtime);
        EXPECT_FALSE(world.Buy("Timer").timer().IsFuture);
    }
}

// The result is the end minus the current time, limited to the 32-bit range. An offer already past
// its end gives a negative number instead of 0.
TEST(ProductOfferState, TheSecondsLeftStopAtTheEndsOfThirtyTwoBits) {
    using TradeImplementation::Ui::SaturatedDuration;
    // The limits are kept as 64-bit values so that max + 11 and -min below do not overflow while
    // the arguments are formed.
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(SaturatedDuration(100, 40), 60);
    EXPECT_EQ(SaturatedDuration(40, 100), -60);
    // This difference is exactly max and fits. The next line is one second longer and is held at
    // max.
    EXPECT_EQ(SaturatedDuration(max + 10, 10), max);
    EXPECT_EQ(SaturatedDuration(max + 11, 10), max);
    // The difference is min - 5, which is held at min.
    EXPECT_EQ(SaturatedDuration(0, -min + 5), min);
    // Here the subtraction itself would leave the 64-bit range, so limiting the result afterwards
    // would come too late; the next line does the same at the low end.
    EXPECT_EQ(SaturatedDuration(std::numeric_limits<std::int64_t>::max(), -1), max);
    EXPECT_EQ(SaturatedDuration(std::numeric_limits<std::int64_t>::min(), 1), min);
}

TEST(ProductOfferState, ALootboxOfferSaysWhatCanBeGot) {
    ProductWorld world;
    OffersEntity& offer = world.Offer("Box", EOfferType::Lootbox, EDiscount::None);
    // The group is set on top of the offer type, so the test leaves open which of the two the
    // label follows.
    offer.ReplaceOfferGroup(Ecs::Offers::EOfferGroup::Lootbox);
    world.Open(ProductPreviewData(ProductId("Pack.Box"), &offer, false));
    // The contents of a loot box are a chance, hence "YouCanGet" where a plain product promises
    // "YouWillGet".
    EXPECT_EQ(world.Preview("RewardLabel").localizationKey().Value, "Ui.OfferWindow.YouCanGet");
}

// One opening counts twice: first when the message delivers the offer, then when the panel shows.
// Code that reads these counters has to expect two per opening.
TEST(ProductOfferState, AQueuedPetOfferCountsEachShowingOnceWhenItArrivesAndOnceWhenItShows) {
    ProductWorld world;
    world.Offer("Pet1", EOfferType::Pet, EDiscount::P25);
    DeferredMessageEntity& message = world.Message();
    // The message names a type and no offer id, so the window has to find the pet offer itself.
    message.AddOfferType(EOfferType::Pet);
    message.isAutoOpen(true);
    world.Open(&message);

    // The key is built from the offer type, the way it opened and whether it has a discount; P25
    // gives "WithDiscount".
    const std::string key = "Offer.Pet.AutoOpen.WithDiscount";
    EXPECT_EQ(world.statistics.GetEntry(key).Count, 2);
    EXPECT_EQ(world.statistics.GetEntry("ShowOfferCount").Count, 2);
    EXPECT_EQ(world.statistics.GetEntry("OfferShow.Pet1").Count, 2);
    EXPECT_EQ(world.analytics.GetValue("Offer.Pet.AutoOpenKey"), key);
    EXPECT_EQ(world.analytics.GetValue("Offer.Pet.OpenType"), "AutoOpen");
    // Guards the index below. Just the lower bound matters, as other reports may be sent during
    // the opening.
    ASSERT_GE(world.sent.calls.size(), 2u);
    // The first report carries the count after the arrival, 1, and not the final 2.
    EXPECT_EQ(world.sent.calls[0], "Log(Offer, {\"shows\": \"1\"})");

    // A window above it closes: the showing counts again.
    world.scene.Run(world.panel->Hide());
    world.scene.Run(world.panel->Show());
    // Showing again without a new message adds one, from 2 to 3, because nothing arrives this
    // time.
    EXPECT_EQ(world.statistics.GetEntry(key).Count, 3);
    EXPECT_EQ(world.statistics.GetEntry("ShowOfferCount").Count, 3);
    EXPECT_FALSE(world.statistics.HasEntry("Offer.Pet.AutoOpen.NoDiscount"));
}

// The pet counters need both a pet offer and an automatic opening. The pet here opens with the
// flag false and the set with it true, so each case lacks one of the two.
TEST(ProductOfferState, ATappedOrNonPetOfferLeavesThePetCountersAlone) {
    ProductWorld world;
    OffersEntity& pet = world.Offer("Pet1", EOfferType::Pet, EDiscount::None);
    world.Open(ProductPreviewData(ProductId("Pack.Pet1"), &pet, false));
    world.Hide();
    OffersEntity& set = world.Offer("Set1", EOfferType::Set, EDiscount::None);
    world.Open(ProductPreviewData(ProductId("Pack.Set1"), &set, true));
    EXPECT_FALSE(world.statistics.HasEntry("Offer.Pet.AutoOpen.NoDiscount"));
    EXPECT_FALSE(world.analytics.HasValue("Offer.Pet.AutoOpenKey"));
    // The general counter still runs for both offers: two openings at two counts each make 4.
    EXPECT_EQ(world.statistics.GetEntry("ShowOfferCount").Count, 4);
}

TEST(ProductOfferState, ABoughtOfferIsMarkedNoticedAndClosesAFailedOneStays) {
    for (EPurchaseResult result :
         {EPurchaseResult::Failure, EPurchaseResult::NotEnoughCurrency, EPurchaseResult::Success}) {
        SCOPED_TRACE(static_cast<int>(result));
        ProductWorld world;
        OffersEntity& offer = world.Offer("Set1", EOfferType::Set, EDiscount::P20);
        world.Open(ProductPreviewData(ProductId("Pack.Set1"), &offer, false));
        // The opening has already sent its own reports; clearing them leaves just what the
        // purchase sends.
        world.sent.calls.clear();
        Tap(world.Buy("DiscountButton"));
        // An offer is recorded with its own id after the product id, where a plain product is
        // recorded by product id alone.
        ASSERT_EQ(world.store.bought, (std::vector<std::string>{"Pack.Set1.Set1"}));
        world.store.Answer(result);

        const bool success = result == EPurchaseResult::Success;
        // On either refusal the offer must stay Available, so it can be bought on a later try.
        EXPECT_EQ(offer.offerState().State,
                  success ? Ecs::Offers::EOfferState::Bought : Ecs::Offers::EOfferState::Available);
        EXPECT_EQ(world.notice.requests,
                  success ? std::vector<std::string>{"Pack.Set1.Set1"} : std::vector<std::string>{});
        EXPECT_EQ(world.windows.backs, success ? 1 : 0);
        // The funnel's "buy" step is reported on success and not on the tap, so refused purchases
        // leave no trace in it.
        EXPECT_EQ(world.sent.calls, success
                                        ? std::vector<std::string>{"Log(PurchaseFunnel, {\"OfferArmor\": {\"Set1\": "
                                                                   "{\"buy\": \"buy\"}}})"}
                                        : std::vector<std::string>{});
    }
}

// The answer can come long after the tap, when the offer entity has already been destroyed. The
// purchase still has to be announced and the window closed, but nothing may be written to the
// entity.
TEST(ProductOfferState, AnOfferThatEndsBeforeTheAnswerIsNotTouched) {
    ProductWorld world;
    OffersEntity& offer = world.Offer("Set1", EOfferType::Set, EDiscount::P20);
    world.Open(ProductPreviewData(ProductId("Pack.Set1"), &offer, false));
    // Fires the presenter's event directly, which starts the offer purchase without going through
    // a button.
    world.presenter.OnBuyOffer.Fire();
    offer.Destroy();
    world.store.Answer(EPurchaseResult::Success);
    // The request still names the offer, although its entity is gone by the time of the answer.
    EXPECT_EQ(world.notice.requests, std::vector<std::string>{"Pack.Set1.Set1"});
    EXPECT_EQ(world.windows.backs, 1);
}

// --- Queued messages ---

TEST(ProductWindowMessages, TheMessageIsCompletedWhenTheBuyPanelHides) {
    ProductWorld world;
    world.Offer("Set1", EOfferType::Set, EDiscount::None);
    DeferredMessageEntity& message = world.Message();
    message.AddOfferId(TradeImplementation::Assets::OfferId("Set1"));
    world.Open(&message);
    EXPECT_EQ(world.Preview("OfferName").localizationKey().Value, "Pack.Set1");
    // Opening alone must not complete the message; it stays pending for as long as the window is
    // up.
    EXPECT_FALSE(message.isComplete());
    EXPECT_TRUE(world.presenter.IsActive->Value());

    world.Hide();
    EXPECT_TRUE(message.isComplete());
    // The stored message is cleared on hiding, so the next opening cannot complete it a second
    // time.
    EXPECT_FALSE(world.presenter.Message.Value().HasValue());
    EXPECT_FALSE(world.presenter.IsActive->Value());

    // A later opening with data completes nothing more.
    message.isComplete(false);
    // The flag was set back by hand just above, so if the window still held the old message, the
    // hide below would set it again and the last check would fail.
    world.products.Add(ProductId("Pack.Gems"), Coins("Pack.Gems", 40));
    world.Open(Plain("Pack.Gems"));
    world.Hide();
    EXPECT_FALSE(message.isComplete());
}

// A message that names a product leads to the plain state: simple button, product id as icon and a
// null offer in the open data.
TEST(ProductWindowMessages, AMessageWithAProductOpensItWithoutAnOffer) {
    ProductWorld world;
    world.products.Add(ProductId("Pack.Gems"), Coins("Pack.Gems", 40));
    DeferredMessageEntity& message = world.Message();
    message.AddProduct(ProductId("Pack.Gems"));
    world.Open(&message);
    EXPECT_TRUE(world.Buy("SimpleButton").isVisible());
    EXPECT_EQ(world.Preview("OfferIcon").iconId().Value, "Pack.Gems");
    EXPECT_EQ(world.presenter.OpenData.Value().Offer(), nullptr);
}

// In both cases there is nothing to show. The message still has to be completed, and the window
// must close itself with one back instead of staying up empty.
TEST(ProductWindowMessages, AGoneOfferOrATypeWithoutACurrentOfferCompletesTheMessageAndCloses) {
    struct Row {
        const char* name;
        bool byId;
    };
    for (const Row& row :
         std::vector<Row>{{"an offer id that no longer exists", true}, {"a type without a current offer", false}}) {
        SCOPED_TRACE(row.name);
        ProductWorld world;
        OffersEntity& other = world.Offer("Set1", EOfferType::Set, EDiscount::None);
        // The set offer exists but is not current, so the search by type has to turn it down. In
        // the other row the same offer is present, but its id does not match "Gone".
        other.isCurrentOffer(false);
        DeferredMessageEntity& message = world.Message();
        if (row.byId)
            message.AddOfferId(TradeImplementation::Assets::OfferId("Gone"));
        else
            message.AddOfferType(EOfferType::Set);
        // Building the world may log warnings of its own, so the test compares against this
        // starting count and expects one more.
        const std::size_t warnings = world.Warnings();
        world.Open(&message);

        EXPECT_TRUE(message.isComplete());
        EXPECT_EQ(world.windows.backs, 1);
        EXPECT_EQ(world.Warnings(), warnings + 1);
        // A vanished offer is an expected event and is logged as a warning, not as an error.
        EXPECT_EQ(world.Errors(), 0u);
        // Its showing on the way out counts no offer.
        EXPECT_FALSE(world.statistics.HasEntry("ShowOfferCount"));
        EXPECT_FALSE(world.presenter.Message.Value().HasValue());
    }
}

// --- The window without its content, and with it ---

struct RecordingContent final : TradeImplementation::Ui::IProductWindowContent {
    // Recorded like the other calls, so the exact list compared below also shows that Open does
    // not ask for controllers.
    void AddControllers(TradeImplementation::Ui::ProductWindow::Panels&) override { calls.push_back("AddControllers"); }
    void OnWindowOpen(const ProductPreviewData& data) override { calls.push_back("Data " + data.ProductId.Value()); }
    void OnWindowOpen(DeferredMessageEntity* message) override {
        // The pointer may be null, and the two cases are recorded apart so that a lost message
        // would be noticed.
        calls.push_back(message != nullptr ? "Message" : "No message");
    }
    std::vector<std::string> calls;
};

// With content set, the window passes its arguments on; without content it has to cope with the
// missing pointer and keep the data in OpenedData.
TEST(ProductWindowContent, TheWindowHandsItsArgumentsToItsContentOrOnlyRecordsThem) {
    RecordingContent content;
    TradeImplementation::Ui::ProductWindow window{{&content}};
    EXPECT_EQ(window.Name(), "OffersPreview");
    window.Open(Plain("Pack.Gems"));
    // The cast picks the overload that takes a message. A null message is still handed to the
    // content and not dropped.
    window.Open(static_cast<DeferredMessageEntity*>(nullptr));
    EXPECT_EQ(content.calls, (std::vector<std::string>{"Data Pack.Gems", "No message"}));
    // The flag follows the kind of opening, so it is true even though the message was null.
    EXPECT_TRUE(window.OpenedByMessage);

    TradeImplementation::Ui::ProductWindow empty;
    empty.Open(Plain("Pack.Gems"));
    // Reading an empty optional is undefined, so the test stops here if nothing was stored.
    ASSERT_TRUE(empty.OpenedData.has_value());
    EXPECT_EQ(empty.OpenedData->ProductId.Value(), "Pack.Gems");
}

// --- The product pictures ---

TEST(ProductReferences, EachNamedPictureLoadsOnceAndAProductListedTwiceFails) {
    ProductWorld world;
    Ui::Offers::Database::OfferSettingsDatabase settings;
    Ui::Offers::Database::ProductSettingsEntry first;
    first.Id = ProductId("Pack.Hero");
    // Just the character picture is named. The other kinds keep empty keys, which Has must report
    // as missing.
    first.CharacterReference.Key = "Sprites/Hero";
    settings.All.push_back(first);
    Ui::Offers::Database::ProductSettingsEntry second;
    second.Id = ProductId("Pack.Plain");
    settings.All.push_back(second);
    TradeImplementation::Ui::ProductReferencesProvider provider{{settings, world.scene.engine.assets}};
    provider.Initialize();

    using TradeImplementation::Ui::EProductReferenceType;
    // Has answers per product and per kind: the hero has a character but no background, and the
    // plain product has a row but no pictures.
    EXPECT_TRUE(provider.Has(ProductId("Pack.Hero"), EProductReferenceType::Character));
    EXPECT_FALSE(provider.Has(ProductId("Pack.Hero"), EProductReferenceType::Background));
    EXPECT_FALSE(provider.Has(ProductId("Pack.Plain"), EProductReferenceType::Character));
    EXPECT_TRUE(provider.GetSprite(ProductId("Pack.Hero"), EProductReferenceType::Character).IsValid());
    // Asking for a picture the row does not name throws instead of returning an empty handle, so
    // callers have to check Has first.
    EXPECT_THROW(provider.GetSprite(ProductId("Pack.Plain"), EProductReferenceType::Icon), Platform::Exception);
    try {
        provider.Has(ProductId("Pack.Hero"), static_cast<EProductReferenceType>(7));
        // Reached when nothing was thrown; without this line the test would pass in silence. The
        // try block is used because EXPECT_THROW gives no access to the parameter name.
        ADD_FAILURE() << "an unknown kind is accepted";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "type");
    }

    Ui::Offers::Database::OfferSettingsDatabase twice;
    // The same product id twice: Initialize must refuse the second row and name the id, instead of
    // letting it replace the first.
    twice.All = {first, first};
    TradeImplementation::Ui::ProductReferencesProvider duplicate{{twice, world.scene.engine.assets}};
    try {
        duplicate.Initialize();
        ADD_FAILURE() << "a product listed twice is accepted";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "This key added Pack.Hero");
    }
}

// A model and presenter of their own are wired here, next to the world's panel, so that the
// provider's pictures are under the test's control.
TEST(ProductReferences, TheCharacterOfAProductsPresentationRowShowsOnceItsLoadEnds) {
    ProductWorld world;
    const auto sprite = std::make_shared<const Platform::Ui::Sprite>("Hero", 10.0f, 10.0f);
    // std::any gives a value back only as the exact type stored, so the sprite is wrapped as
    // SpriteRef first.
    world.scene.engine.assets.RegisterAsset("Sprites/Hero", std::any(Platform::Ui::SpriteRef(sprite)));
    Ui::Offers::Database::OfferSettingsDatabase settings;
    Ui::Offers::Database::ProductSettingsEntry entry;
    entry.Id = ProductId("Pack.Hero");
    entry.CharacterReference.Key = "Sprites/Hero";
    entry.IconReference.Key = "Sprites/Hero";
    settings.All.push_back(entry);
    TradeImplementation::Ui::ProductReferencesProvider provider{{settings, world.scene.engine.assets}};
    provider.Initialize();
    // The same entry goes into two places: the provider loads from settings, while the model looks
    // up the product's row in settingsTable. Leaving out either one would break the link to the
    // picture.
    world.settingsTable.Add(ProductId("Pack.Hero"),
                            std::make_shared<Ui::Offers::Database::ProductSettingsEntry>(entry));
    world.products.Add(ProductId("Pack.Hero"), Coins("Pack.Hero", 5));
    world.products.Add(ProductId("Pack.Plain"), Coins("Pack.Plain", 5));
    TradeImplementation::Ui::ProductPreviewPresenter presenter;
    TradeImplementation::Ui::ProductPreviewModel model{
        {presenter, world.products, world.settingsTable, provider, world.windows, world.scene.scheduler}};

    model.OnOpen(Plain("Pack.Hero"));
    // The picture arrives through the scheduler, so a few frames have to run before it can be
    // checked.
    world.scene.Frames(5);
    EXPECT_EQ(presenter.Character.Value(), sprite);
    // Already loaded: at once.
    model.OnOpen(Plain("Pack.Hero"));
    // No frames run between this opening and the check, so waiting for a new load would not be an
    // excuse here.
    EXPECT_EQ(presenter.Character.Value(), sprite);
    model.OnOpen(Plain("Pack.Plain"));
    // This product has no presentation row; the hero's picture must be cleared, or it would appear
    // beside the wrong product.
    EXPECT_EQ(presenter.Character.Value(), nullptr);
}

// The states are asked in list order and the first to accept wins. When none accepts, the current
// state is kept and still receives the opening.
TEST(ProductPanelModelTest, TheFirstStateThatAcceptsOpensAndStaysWhenNoneAccepts) {
    struct FakeState final : TradeImplementation::Ui::IProductPanelState {
        explicit FakeState(bool accepting) : accepts(accepting) {}
        TradeImplementation::Ui::EProductPanelState State() const override {
            // The fakes all report the same state value, so the model can tell them apart by
            // Accepts and by position but not by State.
            return TradeImplementation::Ui::EProductPanelState::Product;
        }
        bool Accepts(const ProductPreviewData&) const override { return accepts; }
        void OnOpen(const ProductPreviewData& data) override { opened.push_back(data.ProductId.Value()); }
        void OnBuy(const ProductPreviewData& data) override { bought.push_back(data.ProductId.Value()); }
        void OnBuyLootBox(const ProductPreviewData&) override {}
        void OnClose(const ProductPreviewData&) override {}
        // Left changeable so the test can make a state refuse between openings.
        bool accepts;
        std::vector<std::string> opened, bought;
    };
    FakeState refusing{false}, first{true}, second{true};
    TradeImplementation::Ui::ProductPanelPresenter presenter;
    TradeImplementation::Ui::ProductPanelModel model{{presenter}, {&refusing, &first, &second}};
    // A buy before the first opening must do no harm, and it must not show up in second's list,
    // which ends up holding just Pack.C.
    model.OnBuy();
    // Both first and second would accept, so the order in the list decides and first gets Pack.A.
    model.Open(Plain("Pack.A"));
    first.accepts = false;
    model.Open(Plain("Pack.B"));
    // Changes the open data without an opening. The buy below then reports Pack.C and not Pack.B,
    // which shows that the product is read from the presenter at the moment of buying.
    presenter.OpenData.Value(Plain("Pack.C"));
    // The fake's own OnBuyLootBox does nothing, yet Pack.C lands in bought: the model sends a
    // loot-box buy to the state's OnBuy.
    model.OnBuyLootBox();
    EXPECT_EQ(model.Current(), &second);
    EXPECT_EQ(first.opened, (std::vector<std::string>{"Pack.A"}));
    EXPECT_EQ(second.opened, (std::vector<std::string>{"Pack.B"}));
    EXPECT_EQ(second.bought, (std::vector<std::string>{"Pack.C"}));

    // None accepts: the current one stays and opens.
    second.accepts = false;
    // second now refuses as well but is still the current state, so Pack.D goes to it and refusing
    // stays untouched.
    model.Open(Plain("Pack.D"));
    EXPECT_EQ(second.opened, (std::vector<std::string>{"Pack.B", "Pack.D"}));
    EXPECT_TRUE(refusing.opened.empty());
}

// --- The funnel ---

TEST(OfferAnalyticsTest, EachShowingCountsAndReportsTheCount) {
    ProductWorld world;
    // Called without a window, so each call is one showing; the two counts per opening seen
    // earlier come from the window.
    world.offerAnalytics.OnShow(TradeImplementation::Assets::OfferId("Set1"));
    world.offerAnalytics.OnShow(TradeImplementation::Assets::OfferId("Set1"));
    EXPECT_EQ(world.statistics.GetEntry("OfferShow.Set1").Count, 2);
    // Two showings send exactly two reports, and the check also guards the index below.
    ASSERT_EQ(world.sent.calls.size(), 2u);
    // The report carries the running total after the count was raised, so the second one says "2",
    // written as a string in the JSON.
    EXPECT_EQ(world.sent.calls[1], "Log(PurchaseFunnel, {\"OfferArmor\": {\"Set1\": {\"show\": \"2\"}}})");
}

} // namespace
} // namespace ProductWindowTests
