// Timed offers made from the offer rows: their entity, their discount product, the builders and the
// content check of the rows.

#include "StoreFixture.h"
#include "economy/store/products/Prices.h"
#include "ecs/Offers/OffersEntity.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Ecs::Offers::EDiscount;
using Ecs::Offers::EOfferGroup;
using Ecs::Offers::EOfferRefuseCondition;
using Ecs::Offers::EOfferState;
using Ecs::Offers::EOfferType;
using TradeImplementation::Assets::OfferEntry;
using TradeImplementation::Assets::OfferId;

// A pack of two items and coins, its full and its offer SKU, and two offers of it.
std::string Asset(const std::string& offers) {
    // The argument is pasted in as the inside of the OfferEntries array: an empty text gives no
    // rows, and a caller with two rows puts the comma between them itself. Product P is sold for
    // Sku.Full, so a price of Sku.Offer can only have come from an offer.
    return R"({
  "ProductEntries": [
    {"Id": "P", "Price": {"Currency": "Paid", "Sku": "Sku.Full", "Discount": 0.5},
     "Items": [{"Item": "Currency.Coins", "Quantity": 100}, {"Item": "Hat", "Quantity": 1}]},
    {"Id": "Q", "Price": {"Currency": "Coins", "Price": 30}, "Items": []}
  ],
  "SkuEntries": [{"Id": "Sku.Full", "Android": "full", "RealPrice": 9.99},
                 {"Id": "Sku.Offer", "Android": "offer", "RealPrice": 4.99}],
  "TradeItemEntries": [{"Id": "Currency.Coins", "Type": "Currency", "Data": "Coins"},
                       {"Id": "Hat", "Type": "Item", "Data": "Hat"}],
  "OfferEntries": [)" +
           offers + R"(]
})";
}

// Fills in the optional fields with values that can be told from the defaults OfferB gets. The
// duration has a fraction to show how it is cut.
constexpr const char* OfferA = R"({"OfferId": "A", "Order": 2, "ProductId": "P", "OriginalSku": "Sku.Full",
  "DiscountSku": "Sku.Offer", "Discount": "P50", "OfferType": "Set", "Repurchasable": true,
  "RefuseCondition": "ShowWithTime", "Duration": 3599.9, "ShowCount": 3, "Group": "Regular", "Cohort": "Lootbox",
  "MinimumGearScore": 10, "MaximumGearScore": 20.5, "HudIconId": "Hud.Set", "IconId": "Icon.Set"})";
// Leaves the optional fields out, so the entity made from it shows the defaults: not
// repurchasable, refused by Time, no group, and every cohort.
constexpr const char* OfferB = R"({"OfferId": "B", "ProductId": "P", "DiscountSku": "Sku.Offer", "Duration": 60})";

// The catalogue base supplies the contexts, databases and factories the tests use by name. The
// test framework builds a new fixture for each test, so products and offers never carry over.
class OfferFactoryTest : public ::testing::Test, protected StoreTests::Catalogue {
protected:
    // Finds the entity by its row's OfferId, not by the order of creation, and hands out the
    // context's own entity, not a copy.
    OffersEntity& OfferOf(const char* id) {
        OffersEntity* offer = GetEntityWithOfferId(offersContext, OfferId(id));
        EXPECT_NE(offer, nullptr) << id;
        return *offer;
    }
};

TEST_F(OfferFactoryTest, AnOfferRowBecomesAnEntityWithEveryComponentOfItsRow) {
    Fill(Asset(std::string(OfferA) + "," + OfferB));
    OffersEntity& a = OfferOf("A");
    EXPECT_TRUE(a.hasId());
    EXPECT_EQ(a.productId().Value.Value(), "P");
    // The discount product's id is the product's id, a dot and the offer's id: P and A give P.A.
    // Two offers of one product therefore never meet under the same id.
    EXPECT_EQ(a.discountProductId().Value.Value(), "P.A");
    EXPECT_EQ(a.offerDuration().Value, 3599); // truncated toward zero
    EXPECT_EQ(a.sku().Value.Value(), "Sku.Full");
    EXPECT_EQ(a.discountSku().Value.Value(), "Sku.Offer");
    EXPECT_EQ(a.discount().Value, EDiscount::P50);
    // A new offer has no end time yet: the timestamp is 0 and the state is Available.
    EXPECT_EQ(a.offerEndTime().Timestamp, 0);
    EXPECT_EQ(a.offerType().Type, EOfferType::Set);
    EXPECT_EQ(a.iconId().Value, "Icon.Set");
    EXPECT_EQ(a.hudIconId().Value, "Hud.Set");
    EXPECT_FALSE(a.isOfferShowed());
    EXPECT_TRUE(a.isFirstRun());
    EXPECT_TRUE(a.isRepurchasable());
    EXPECT_EQ(a.offerState().State, EOfferState::Available);
    EXPECT_EQ(a.showCount().Count, 3);
    // The shows that remain start out equal to the full count of the row.
    EXPECT_EQ(a.showRemain().Count, 3);
    EXPECT_EQ(a.refuseCondition().Condition, EOfferRefuseCondition::ShowWithTime);
    EXPECT_EQ(a.order().Value, 2);
    EXPECT_EQ(a.offerGroup().Value, EOfferGroup::Regular);
    EXPECT_EQ(a.shopCohort().Type, TradeImplementation::EShopCohortType::Lootbox);
    EXPECT_FLOAT_EQ(a.minimumGearScore().Value, 10.0f);
    EXPECT_FLOAT_EQ(a.maximumGearScore().Value, 20.5f);
    // What the factory leaves to the offers' run.
    EXPECT_FALSE(a.isCurrentOffer());
    EXPECT_FALSE(a.isReadyToStart());
    EXPECT_FALSE(a.isBlocked());
    EXPECT_FALSE(a.isInitialOffer());
    EXPECT_FALSE(a.hasOfferQueues());

    OffersEntity& b = OfferOf("B");
    EXPECT_FALSE(b.isRepurchasable());
    // The entity's own id is separate from the OfferId and differs between two offers of the same
    // product.
    EXPECT_NE(b.id().Value, a.id().Value);
    EXPECT_EQ(b.discountProductId().Value.Value(), "P.B");
    EXPECT_EQ(b.refuseCondition().Condition, EOfferRefuseCondition::Time);
    EXPECT_EQ(b.offerGroup().Value, EOfferGroup::None);
    EXPECT_EQ(b.shopCohort().Type, TradeImplementation::EShopCohortType::All);
}

TEST_F(OfferFactoryTest, EachOfferSellsItsProductAsADiscountProductOfItsOwnAtTheOfferPrice) {
    Fill(Asset(std::string(OfferA) + "," + OfferB));
    const TradeImplementation::ProductPtr regular = products.Get(Trade::ProductId("P"));
    for (const char* id : {"P.A", "P.B"}) {
        SCOPED_TRACE(id);
        const TradeImplementation::ProductPtr offer = products.Get(Trade::ProductId(id));
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->Id().Value(), id);
        // Both databases must hold the very same object, so the pointers are compared, not the
        // contents.
        EXPECT_EQ(paid.Get(Trade::ProductId(id)), offer);
        EXPECT_EQ(offer->Outcome(), regular->Outcome());
        // The fraction is that of product row P. OfferB names no discount of its own, and P.B
        // still has 0.5.
        EXPECT_DOUBLE_EQ(offer->Discount().Fraction(), 0.5);
        // Price() gives the base type, which does not show the SKU; the cast also proves that the
        // price is a paid one.
        const auto* price = dynamic_cast<const Trade::PaidPrice*>(&offer->Price());
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->Id().Value(), "Sku.Offer");
    }
    // The regular product keeps its own price.
    EXPECT_EQ(dynamic_cast<const Trade::PaidPrice&>(regular->Price()).Id().Value(), "Sku.Full");
}

// A builder with a fixed answer that notes which offers it was asked about and which it built.
struct CountingBuilder final : TradeImplementation::IOfferBuilder {
    explicit CountingBuilder(bool accepting) : accepts(accepting) {}
    bool Accept(OffersEntity& offer) override {
        seen.push_back(offer.offerId().Value.Value());
        return accepts;
    }
    void Build(OffersEntity& offer) override {
        // The factory has set every component by now.
        EXPECT_TRUE(offer.hasMaximumGearScore());
        built.push_back(offer.offerId().Value.Value());
        // Adds one for each build, so the final score tells how many builders changed the offer.
        offer.ReplaceMinimumGearScore(offer.minimumGearScore().Value + 1);
    }
    bool accepts;
    std::vector<std::string> seen;
    std::vector<std::string> built;
};

TEST_F(OfferFactoryTest, EveryAcceptingBuilderRunsInItsOrder) {
    // Loads the product and the SKUs but no offer rows, so the one offer made is the one created
    // below.
    Fill(Asset(""));
    CountingBuilder first(true);
    CountingBuilder refusing(false);
    CountingBuilder last(true);
    // A factory of the test's own over the catalogue's databases, to put these three builders in
    // place of the usual ones.
    TradeImplementation::OfferFactory factory(
        {offersProvider, products, priceFactory, paid, {&first, &refusing, &last}});
    OfferEntry row;
    row.OfferId = OfferId("C");
    row.ProductId = Trade::ProductId("P");
    row.DiscountSku = Trade::SkuId("Sku.Offer");
    row.MinimumGearScore = 5;
    OffersEntity& offer = factory.Create(row);
    EXPECT_EQ(first.built, std::vector<std::string>{"C"});
    // The refusing builder is asked and then passed over; its refusal does not keep the one after
    // it from running.
    EXPECT_EQ(refusing.seen, std::vector<std::string>{"C"});
    EXPECT_TRUE(refusing.built.empty());
    EXPECT_EQ(last.built, std::vector<std::string>{"C"});
    // 5 from the row and 1 from each of the two accepting builders.
    EXPECT_FLOAT_EQ(offer.minimumGearScore().Value, 7.0f);
}

TEST_F(OfferFactoryTest, ARowNamingAnUnknownProductOrSkuIsRefusedBeforeAnythingIsMade) {
    Fill(Asset(""));
    struct Case {
        const char* product;
        const char* sku;
    };
    // One reference is wrong at a time: an unknown product with a good SKU, then the good product
    // P with an unknown SKU.
    for (const Case& c : {Case{"Missing", "Sku.Offer"}, Case{"P", "Sku.Missing"}}) {
        SCOPED_TRACE(std::string(c.product) + " " + c.sku);
        OfferEntry row;
        row.OfferId = OfferId("C");
        row.ProductId = Trade::ProductId(c.product);
        row.DiscountSku = Trade::SkuId(c.sku);
        EXPECT_THROW(offers.Create(row), Platform::Exception);
        // A refused row must leave neither an entity nor a discount product such as P.C in either
        // database, so both names have to be checked before the first thing is made.
        EXPECT_EQ(offersContext.count(), 0);
        EXPECT_FALSE(products.Has(Trade::ProductId(std::string(c.product) + ".C")));
        EXPECT_FALSE(paid.Has(Trade::ProductId(std::string(c.product) + ".C")));
    }
}

TEST(OfferRowsTest, TheContentCheckRefusesAnOfferNamingFileRowAndField) {
    struct Case {
        std::string offers;
        const char* where;
    };
    for (const Case& c : {
             // The repeated id is reported at the later row, 1, and the message points back to row
             // 0, where it came first.
             Case{std::string(OfferB) + "," + OfferB,
                  "products.json: OfferEntries: row [1] (id \"B\"), field \"OfferId\": duplicate id, first in row [0]"},
             Case{R"({"OfferId": "C", "ProductId": "Nothing", "DiscountSku": "Sku.Offer", "Duration": 1})",
                  "products.json: OfferEntries: row [0] (id \"C\"), field \"ProductId\": names no product row"},
             Case{R"({"OfferId": "C", "ProductId": "P", "DiscountSku": "Sku.None", "Duration": 1})",
                  "products.json: OfferEntries: row [0] (id \"C\"), field \"DiscountSku\": names no SKU row"},
             Case{R"({"OfferId": "C", "ProductId": "P", "DiscountSku": "Sku.Offer", "Duration": 1e19})",
                  "products.json: OfferEntries: row [0] (id \"C\"), field \"Duration\""},
             Case{R"({"OfferId": "C", "ProductId": "P", "DiscountSku": "Sku.Offer", "Duration": 1, "Group": "Gold"})",
                  "field \"Group\""},
             Case{R"({"OfferId": "C", "ProductId": "P", "DiscountSku": "Sku.Offer"})", "field \"Duration\": missing"},
         }) {
        SCOPED_TRACE(c.offers);
        try {
            (void)StoreTests::ReadAsset(Asset(c.offers));
            ADD_FAILURE() << "no error";
        } catch (const Platform::DataException& error) {
            // Searches for a part of the message, as some cases give only the field.
            EXPECT_NE(error.Message().find(c.where), std::string::npos) << error.Message();
        }
    }
}

TEST(OfferRowsTest, ADurationThatIsNoNumberIsRefused) {
    auto asset = StoreTests::ReadAsset(Asset(OfferB));
    // Set on the row directly, since JSON has no way to write not-a-number or infinity. 0x1p63f is
    // 2 to the 63rd, one more than the greatest signed 64-bit number.
    for (float duration : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 0x1p63f}) {
        // The same asset serves every round; each one overwrites the duration of the only row.
        asset->OfferEntries[0].Duration = duration;
        try {
            asset->CheckOffers("products.json");
            ADD_FAILURE() << "no error for " << duration;
        } catch (const Platform::DataException& error) {
            EXPECT_NE(error.Message().find("row [0] (id \"B\"), field \"Duration\""), std::string::npos)
                << error.Message();
        }
    }
    asset->OfferEntries[0].Duration = -0x1p63f; // the least 64-bit count still fits
    EXPECT_NO_THROW(asset->CheckOffers("products.json"));
}

} // namespace
