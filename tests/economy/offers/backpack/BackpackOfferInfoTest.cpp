// What the windows show of an offer: prices, the discount badge, the time left, the backpack and
// the other items of the product.

#include "BackpackOfferWorld.h"

#include <limits>

namespace BackpackOfferTests {
namespace {

// Adds nothing to the world; TEST_F takes the suite's name from this class.
class BackpackOfferInfoTest : public BackpackOfferWorld {};

// The crossed prices tell the two apart: the discount shows its own $2 beside the regular $4,
// while the regular offer carries $4 in both fields, so FakePrice is filled even without a
// discount.
TEST_F(BackpackOfferInfoTest, TheDiscountShowsItsBadgeAndBothPrices) {
    struct Case {
        const char* offer;
        const char* image;
        bool isDiscount;
        const char* price;
        const char* fakePrice;
    };
    for (const Case& c : {Case{"Offer.Vip.Discount", "Discount.P50", true, "$2", "$4"},
                          Case{"Offer.Vip", "Discount.None", false, "$4", "$4"}}) {
        const Ui::Offers::BackpackOfferInfo info = filler.BuildOffer(OfferId(c.offer));
        EXPECT_EQ(info.DiscountImage, c.image) << c.offer;
        EXPECT_EQ(info.IsDiscount, c.isDiscount) << c.offer;
        EXPECT_EQ(info.Price, c.price) << c.offer;
        EXPECT_EQ(info.FakePrice, c.fakePrice) << c.offer;
    }
}

// Three records go into the product and two come out as the bonus: the backpack is taken out to be
// described by itself, and the others keep their order.
TEST_F(BackpackOfferInfoTest, TheBackpackIsDescribedAndTheRestIsBonusCoinsIncluded) {
    items.AddKind(Support::Items::Kind("Resource.Nails", 50));
    const Trade::ProductId id("Product.Bundle");
    products.Add(id,
                 std::make_shared<Trade::Product>(
                     id, PaidPrice("Sku.Bundle", "$9"),
                     Trade::Outcome(std::vector{Coins(500), Record("Backpack.Large", 1), Record("Resource.Nails", 2)}),
                     Trade::Discount{}));
    // The offer is only pointed at another product, so BuildOffer must follow the product id at
    // the time of the call.
    Offer("Offer.Vip").ReplaceProductId(id);

    const Ui::Offers::BackpackOfferInfo info = filler.BuildOffer(OfferId("Offer.Vip"));

    EXPECT_EQ(info.BackpackId, "Backpack.Large");
    // Size and Broke come from the garment's parameters, not from the product: with those cleared,
    // both read 0.
    EXPECT_EQ(info.Size, 24);
    EXPECT_EQ(info.Broke, 3);
    ASSERT_EQ(info.Bonus.size(), 2U);
    // Coins appear as an ordinary item entry, with the amount as its quantity.
    EXPECT_EQ(info.Bonus[0].Item.Value(), "Currency.Coins");
    EXPECT_EQ(info.Bonus[0].Quantity, 500);
    EXPECT_EQ(info.Bonus[1].Item.Value(), "Resource.Nails");
    EXPECT_EQ(info.Bonus[1].Quantity, 2);
    EXPECT_EQ(Errors(), 0U);
}

// The time left is the end time minus now, held within 32 bits. An offer already over gives a
// negative number, -30 here, rather than 0.
TEST_F(BackpackOfferInfoTest, TheTimeLeftCountsFromNowAndHoldsAtTheEndsOf32Bits) {
    struct Case {
        std::int64_t endTime;
        std::int32_t left;
    };
    // 2^40 seconds is far beyond the 32-bit maximum of 2147483647, and its low 32 bits are all
    // zero, so a bare narrowing would show 0 instead of the end of the range. The shift is made on
    // a 64-bit one because a 32-bit value cannot be shifted that far.
    for (const Case& c : {Case{clock.now + 90, 90}, Case{clock.now - 30, -30},
                          Case{clock.now + (std::int64_t{1} << 40), std::numeric_limits<std::int32_t>::max()},
                          Case{clock.now - (std::int64_t{1} << 40), std::numeric_limits<std::int32_t>::min()}}) {
        Offer("Offer.Vip").ReplaceOfferEndTime(c.endTime);
        EXPECT_EQ(filler.BuildOffer(OfferId("Offer.Vip")).DiscountDuration, c.left) << c.endTime;
    }
}

TEST_F(BackpackOfferInfoTest, ABackpackWithoutItsSizesReadsZeroWithOneErrorEach) {
    // The row is emptied in place, so the product still holds its backpack and only the sizes are
    // missing.
    clothes.rows["Backpack.Large"]->Parameters.clear();
    const Ui::Offers::BackpackOfferInfo info = filler.BuildOffer(OfferId("Offer.Vip"));
    EXPECT_EQ(info.Size, 0);
    EXPECT_EQ(info.Broke, 0);
    // Must hold before the two lines are indexed below. They are checked in order, the slot count
    // before the slots broken on death.
    ASSERT_EQ(Errors(), 2U);
    EXPECT_NE(log.Lines()[0].text.find("\"Backpack.Large\" has no InventorySlotsMax"), std::string::npos);
    EXPECT_NE(log.Lines()[1].text.find("SlotsBrokeOnDeath"), std::string::npos);
}

// An unknown id is no exception: the caller gets an empty description, and the error log is the
// only sign of why.
TEST_F(BackpackOfferInfoTest, AnUnknownOfferBuildsNothingAndSaysSo) {
    const Ui::Offers::BackpackOfferInfo info = filler.BuildOffer(OfferId("Offer.Gone"));
    EXPECT_TRUE(info.BackpackId.empty());
    EXPECT_TRUE(info.Bonus.empty());
    EXPECT_EQ(Errors(), 1U);
}

// Each refusal has another cause: the jacket is a garment of the Body slot, the nails are an item
// without a garment row, and the last id is not registered at all.
TEST_F(BackpackOfferInfoTest, OnlyAGarmentOfTheBagSlotIsABackpack) {
    Cloth("Cloth.Jacket", "Cloth.Jacket", Ecs::Shared::ECloth::Body, {});
    items.AddKind(Support::Items::Kind("Resource.Nails", 50));
    EXPECT_TRUE(filler.IsBackpack(Zelk::Storekeeper::ItemId("Backpack.Large")).IsBackpack);
    EXPECT_FALSE(filler.IsBackpack(Zelk::Storekeeper::ItemId("Cloth.Jacket")).IsBackpack);
    EXPECT_FALSE(filler.IsBackpack(Zelk::Storekeeper::ItemId("Resource.Nails")).IsBackpack);
    EXPECT_FALSE(filler.IsBackpack(Zelk::Storekeeper::ItemId("Nothing")).IsBackpack);
}

} // namespace
} // namespace BackpackOfferTests
