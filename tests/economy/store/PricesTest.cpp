// Prices and discounts of product rows, and what a quantity does to them.

#include "economy/store/products/Prices.h"
#include "StoreFixture.h"
#include "economy/store/TradeExtensions.h"
#include "economy/store/products/Product.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using Trade::ECurrencyType;
using Trade::EPurchaseMethod;
using TradeImplementation::Assets::PriceEntry;
using TradeImplementation::Assets::ProductEntry;

class PricesTest : public ::testing::Test, protected StoreTests::Catalogue {
protected:
    // The tables are given pointers to the rows, so the rows are members that live as long as the
    // test. They are already initialised when this body runs, although they are declared below it.
    PricesTest() {
        skus.Add(sku.Id, &sku);
        tradeItems.Add(coins.Id, &coins);
    }

    TradeImplementation::Assets::SkuEntry sku{Trade::SkuId("Sku.Coins.Small"), "coins_small", "", {}, 4.99};
    TradeImplementation::Assets::TradeItemEntry coins{Trade::TradeItemId("Currency.Coins"),
                                                      Trade::ETradeItemType::Currency, "Coins"};
};

TEST_F(PricesTest, EachCurrencyMakesItsPrice) {
    struct Case {
        const char* name;
        PriceEntry row;
        std::int32_t quantity;
        EPurchaseMethod method;
        double amount;
        std::string text;
        std::int32_t percent;
        std::int32_t evaluated;
    };
    // Coins: 100 times 3 is 300, and a quarter off leaves 225. Ads: 2 times 3 is 6. Free ignores
    // both its 50 and the quantity. Paid has no amount of its own and shows the SKU's price, which
    // a quantity of 2 does not change.
    const Case cases[] = {
        {"coins", {ECurrencyType::Coins, 100, 0.25, {}}, 3, EPurchaseMethod::Currency, 300, "300", 25, 225},
        {"energy", {ECurrencyType::Energy, 7, 0, {}}, 1, EPurchaseMethod::Currency, 7, "7", 0, 7},
        {"ads", {ECurrencyType::Ads, 2, 0, {}}, 3, EPurchaseMethod::Advertise, 6, "6", 0, 6},
        {"free", {ECurrencyType::Free, 50, 0, {}}, 4, EPurchaseMethod::Free, 0, "0", 0, 0},
        {"paid",
         {ECurrencyType::Paid, 0, 0.5, Trade::SkuId("Sku.Coins.Small")},
         2,
         EPurchaseMethod::Paid,
         0,
         "$4.99",
         50,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProductEntry row{Trade::ProductId("A"), c.row, {}};
        // The id is the same A.3 in every case although the quantity varies: the quantity comes
        // from the last argument and is not read from the id.
        const auto product = productFactory.Create(row, Trade::ProductId("A.3"), c.quantity);
        EXPECT_EQ(product->Price().PurchaseMethod(), c.method);
        EXPECT_EQ(product->Price().Amount(), c.amount);
        EXPECT_EQ(product->Price().Text(), c.text);
        EXPECT_EQ(product->Discount().Percent(), c.percent);
        // Price and discount are kept apart: Amount stays at the full price, and Evaluate takes
        // the discount off.
        EXPECT_EQ(product->Discount().Evaluate(product->Price().Amount()), c.evaluated);
    }
}

TEST_F(PricesTest, EveryProductIdHasItsOwnAdvertCounter) {
    const ProductEntry row{Trade::ProductId("A"), {ECurrencyType::Ads, 2, 0, {}}, {}};
    // Without an id and a quantity the factory uses the row's own id and a quantity of one.
    const auto one = productFactory.Create(row);
    const auto three = productFactory.Create(row, Trade::ProductId("A.3"), 3);
    const auto& first = dynamic_cast<const Trade::AdvertisePrice&>(one->Price());
    const auto& variant = dynamic_cast<const Trade::AdvertisePrice&>(three->Price());
    EXPECT_EQ(first.Amount(), 2);
    EXPECT_EQ(first.TradeItemId(), Trade::TradeItemId("A.Advertise"));
    EXPECT_EQ(variant.Amount(), 6);
    // The counter's name is the product's id with .Advertise after it. A variant under its own id
    // thus counts its adverts apart from the plain product, and needs 2 times 3 of them.
    EXPECT_EQ(variant.TradeItemId(), Trade::TradeItemId("A.3.Advertise"));
}

TEST_F(PricesTest, CurrencyPricesNameTheirTradeItem) {
    for (const auto& [type, item] :
         {std::pair{ECurrencyType::Coins, "Currency.Coins"}, std::pair{ECurrencyType::Energy, "Currency.Energy"},
          std::pair{ECurrencyType::PetFood, "Currency.PetFood"}}) {
        const auto price = priceFactory.Create(type, 5, "P");
        const auto& currency = dynamic_cast<const Trade::CurrencyPrice&>(*price);
        EXPECT_EQ(currency.TradeItemId(), Trade::TradeItemId(item));
        EXPECT_EQ(currency.CurrencyType(), type);
    }
    // Built directly from a price, with no items and no discount, as only the price's currency
    // decides the answer.
    const Trade::Product coinsProduct(Trade::ProductId("C"), priceFactory.Create(ECurrencyType::Coins, 1, "C"), {}, {});
    const Trade::Product energyProduct(Trade::ProductId("E"), priceFactory.Create(ECurrencyType::Energy, 1, "E"), {},
                                       {});
    EXPECT_TRUE(Trade::TradeExtensions::IsCoins(coinsProduct));
    EXPECT_FALSE(Trade::TradeExtensions::IsCoins(energyProduct));
}

TEST_F(PricesTest, PaidAndUnknownCurrenciesAreOutOfRange) {
    // A paid price is made from a SKU by the other Create, so this one, which takes an amount,
    // refuses it just like a number that is no currency.
    for (const ECurrencyType type : {ECurrencyType::Paid, static_cast<ECurrencyType>(9)}) {
        try {
            (void)priceFactory.Create(type, 1, "P");
            ADD_FAILURE() << "no error";
        } catch (const Platform::Exception& error) {
            // The expected text goes through ToString, so it holds for the value without a name as
            // well.
            EXPECT_EQ(std::string(error.what()), Trade::ToString(type) + " (Parameter 'currencyType')");
        }
    }
    // Adverts have no shared currency item to convert to; they are counted under each product's
    // own id.
    EXPECT_THROW((void)converter.Convert(ECurrencyType::Ads), Platform::Exception);
}

TEST_F(PricesTest, PaidPricesShowDollarsAndTheRoubleSignAsEr) {
    const auto price = priceFactory.Create(Trade::SkuId("Sku.Coins.Small"));
    auto& paidPrice = dynamic_cast<Trade::PaidPrice&>(*price);
    EXPECT_EQ(paidPrice.Sku(), "coins_small");
    EXPECT_EQ(paidPrice.LocalizedAmount(), "$4.99");
    // The three bytes E2 82 BD are the rouble sign in UTF-8, and D0 A0 is the Cyrillic capital Er.
    // Both places in the text must be replaced, not just the first.
    paidPrice.LocalizedAmount("99 \xE2\x82\xBD / 199 \xE2\x82\xBD");
    EXPECT_EQ(paidPrice.Text(), "99 \xD0\xA0 / 199 \xD0\xA0");
    // Without a localized text, Text falls back to the plain amount, with no dollar sign.
    paidPrice.LocalizedAmount(std::nullopt);
    paidPrice.Amount(1.5);
    EXPECT_EQ(paidPrice.Text(), "1.5");
}

TEST(DecimalTextTest, FifteenSignificantDigitsWithoutExponent) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.1 + 0.2 is stored as 0.30000000000000004; cut to 15 significant digits it reads 0.3. Very
    // large and very small values are written out in full, never with an exponent.
    for (const Case& c : {Case{4.99, "4.99"}, Case{5, "5"}, Case{0.1 + 0.2, "0.3"}, Case{1e20, "100000000000000000000"},
                          Case{0.000125, "0.000125"}, Case{-2.5, "-2.5"}, Case{0, "0"}}) {
        EXPECT_EQ(Trade::InvariantAmountText(c.value), c.text) << c.value;
    }
}

TEST(DiscountTest, PercentHalvesToEvenAndEvaluateFloors) {
    // 12.5 and 37.5 lie exactly halfway and go to the even neighbour, 12 and 38. Both fractions
    // are exact in binary, so these are true ties.
    EXPECT_EQ(Trade::Discount(0.125).Percent(), 12);
    EXPECT_EQ(Trade::Discount(0.375).Percent(), 38);
    // 99.9 times 0.75 is 74.925, and the fraction is dropped.
    EXPECT_EQ(Trade::Discount(0.25).Evaluate(99.9), 74);
    EXPECT_EQ(Trade::Discount(0.25).Evaluate(100), 75);
    EXPECT_EQ(Trade::Discount(0).Evaluate(123), 123);
    EXPECT_DOUBLE_EQ(Trade::Discount(0.25).Factor(), 0.75);
}

TEST(DiscountTest, EvaluateSaturatesAtThe32BitEnds) {
    EXPECT_EQ(Trade::Discount(0).Evaluate(1e12), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Trade::Discount(0).Evaluate(-1e12), std::numeric_limits<std::int32_t>::min());
    // A discount of -1 makes the factor 2, so 2e9 becomes 4e9. The limit must be applied after the
    // multiplication, as 2e9 alone would still fit.
    EXPECT_EQ(Trade::Discount(-1).Evaluate(2e9), std::numeric_limits<std::int32_t>::max());
}

TEST_F(PricesTest, AmountsPastThe32BitRangeAreRefusedNamingTheProduct) {
    const ProductEntry row{Trade::ProductId("Pack"),
                           {ECurrencyType::Coins, 1'000'000, 0, {}},
                           {{Trade::TradeItemId("Currency.Coins"), 10}}};
    // 2147 times a million is 2147000000, just under the 32-bit end of 2147483647. One more pack
    // gives 2148000000, and -2148 goes past the lower end in the same way.
    EXPECT_EQ(productFactory.Create(row, Trade::ProductId("Pack.2147"), 2147)->Price().Amount(), 2'147'000'000);
    for (const auto& [quantity, id] : {std::pair{2148, "Pack.2148"}, std::pair{-2148, "Pack.-2148"}}) {
        try {
            (void)productFactory.Create(row, Trade::ProductId(id), quantity);
            ADD_FAILURE() << "no error";
        } catch (const Platform::Exception& error) {
            // The message has to name the id of the variant, not that of the row.
            EXPECT_NE(std::string(error.what()).find("\"" + std::string(id) + "\""), std::string::npos) << error.what();
        }
    }
    // A free product, so the price cannot overflow and only the item quantity is tested: twice a
    // billion fits in 32 bits, three times does not.
    const ProductEntry many{Trade::ProductId("Many"),
                            {ECurrencyType::Free, 0, 0, {}},
                            {{Trade::TradeItemId("Currency.Coins"), 1'000'000'000}}};
    EXPECT_EQ(productFactory.Create(many, Trade::ProductId("Many.2"), 2)->Outcome().List[0].Quantity, 2'000'000'000);
    EXPECT_THROW((void)productFactory.Create(many, Trade::ProductId("Many.3"), 3), Platform::Exception);
}

TEST(ItemRecordTest, CurrencyAndBoosterDataOnlyOfTheirKind) {
    const Trade::ItemRecord currency{Trade::TradeItemId("Currency.Coins"), Trade::ETradeItemType::Currency, "Coins", 5};
    const Trade::ItemRecord item{Trade::TradeItemId("Knife"), Trade::ETradeItemType::Item, "Knife.Data", 1};
    EXPECT_EQ(currency.Currency(), "Coins");
    EXPECT_TRUE(currency.IsCurrency());
    EXPECT_FALSE(item.IsBooster());
    // Goes through both getters by member pointer, as they share one message. It names the
    // record's data, Knife.Data, and not its id, Knife.
    for (auto get : {&Trade::ItemRecord::Currency, &Trade::ItemRecord::Booster}) {
        try {
            (void)(item.*get)();
            ADD_FAILURE() << "no error";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "Trying to get currency Id for \"Knife.Data\" from not supported type Item");
        }
    }
    const TradeImplementation::Assets::TradeItemEntry row{Trade::TradeItemId("Knife"), Trade::ETradeItemType::Item,
                                                          "Knife.Data"};
    // The asset row has the same guard as the record made from it, with a text of its own for
    // Booster.
    EXPECT_THROW((void)row.Currency(), Platform::Exception);
    try {
        (void)row.Booster();
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Trying to get skin Id for \"Knife.Data\" from not supported type Item");
    }
}

} // namespace
