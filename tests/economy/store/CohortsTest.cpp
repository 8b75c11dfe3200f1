// Product aliases by cohort and customer, the cohort's moves, the purchase listeners and the shop
// cohort by country.

#include "StoreFixture.h"
#include "core/time/Clock.h"
#include "economy/store/cohorts/CohortHandler.h"
#include "economy/store/cohorts/ProductAliasController.h"
#include "economy/store/cohorts/PurchaseListeners.h"
#include "economy/store/cohorts/SetShopCohortByCountrySystem.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAttribution.h"
#include "services/analytics/gdpr/GdprWebProvider.h"
#include "support/core/StillClock.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/RecordingAttribution.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Shared::ECustomerType;
using Trade::EPurchaseMethod;
using Trade::ProductAliasId;
using TradeImplementation::ECohortType;
using TradeImplementation::EShopCohortType;

constexpr const char* Asset = R"({
  "ProductEntries": [
    {"Id": "Energy.Ads", "Price": {"Currency": "Ads", "Price": 1}, "Items": []},
    {"Id": "Energy.Coins", "Price": {"Currency": "Coins", "Price": 30}, "Items": []},
    {"Id": "Energy.Free", "Price": {"Currency": "Free"}, "Items": []},
    {"Id": "Reroll.Coins", "Price": {"Currency": "Coins", "Price": 5}, "Items": []},
    {"Id": "Product.Vip.Default", "Price": {"Currency": "Paid", "Sku": "Sku.Vip"}, "Items": []},
    {"Id": "Product.Subscription.Default", "Price": {"Currency": "Paid", "Sku": "Sku.Vip"}, "Items": []}
  ],
  "SkuEntries": [{"Id": "Sku.Vip", "Android": "vip", "ProductType": "Consumable", "RealPrice": 4.99}],
  "ProductAliasEntries": [
    {"Id": "Map.Energy.Refill", "Elements": [
      {"Cohort": "Ads", "Products": [{"Id": "Energy.Ads"}]},
      {"Cohort": "Currency", "Products": [{"Id": "Energy.Coins"}, {"Id": "Energy.Ads"}]},
      {"Cohort": "Free", "Products": [{"Id": "Energy.Free"}]}]},
    {"Id": "Drawing.Reroll", "Elements": [
      {"Cohort": "Ads", "Products": [{"Id": "Reroll.Coins"}]},
      {"Cohort": "Free", "Products": []}]},
    {"Id": "Speedup", "Elements": [{"Cohort": "Currency", "Products": [{"Id": "Energy.Coins"}]}]},
    {"Id": "Empty", "Elements": [{"Cohort": "Ads", "Products": []}]},
    {"Id": "Missing.Product", "Elements": [{"Cohort": "Ads", "Products": [{"Id": "Nowhere"}]}]}
  ],
  "CohortSettingsEntries": [
    {"Type": "Default", "Features": [{"FeatureId": "Energy", "Type": "Ads"}, {"FeatureId": "Reroll", "Type": "Ads"},
                                     {"FeatureId": "Speed", "Type": "Ads"}, {"FeatureId": "Odd", "Type": "Ads"}]},
    {"Type": "Payer", "Features": [{"FeatureId": "Energy", "Type": "Currency"}, {"FeatureId": "Reroll", "Type": "Ads"},
                                   {"FeatureId": "Speed", "Type": "Currency"}]},
    {"Type": "Vip", "Features": [{"FeatureId": "Energy", "Type": "Currency"}]}
  ],
  "CustomerSettingsEntries": [
    {"Type": "Vip", "Features": [{"FeatureId": "Energy", "Type": "Free"}, {"FeatureId": "Reroll", "Type": "Free"}]}
  ],
  "CohortFeatureEntries": [
    {"Id": "Energy", "ProductAliases": [{"Id": "Map.Energy.Refill"}]},
    {"Id": "Reroll", "ProductAliases": [{"Id": "Drawing.Reroll"}]},
    {"Id": "Speed", "ProductAliases": [{"Id": "Speedup"}]},
    {"Id": "Odd", "ProductAliases": [{"Id": "Empty"}, {"Id": "Missing.Product"}, {"Id": "No.Row"}]}
  ],
  "ShopCohortEntries": [{"Id": "DE"}]
})";

using CoreTests::StillClock;

// Only strings are kept. Reads of ints and floats return the caller's default and writes of them
// are dropped, so code that stores a number here will not read it back.
class MemoryPreferences final : public Platform::Engine::IPreferences {
public:
    // The map compares by std::string, so the view has to be turned into one before the search.
    // The default is returned only when the key is absent; a key stored with an empty value gives
    // that empty value.
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto found = values.find(std::string(key));
        return found == values.end() ? std::string(defaultValue) : found->second;
    }
    std::int32_t GetInt(std::string_view, std::int32_t defaultValue) const override { return defaultValue; }
    float GetFloat(std::string_view, float defaultValue) const override { return defaultValue; }
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = std::string(value);
    }
    void SetInt(std::string_view, std::int32_t) override {}
    void SetFloat(std::string_view, float) override {}
    bool HasKey(std::string_view key) const override { return values.contains(std::string(key)); }
    void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
    void DeleteAll() override { values.clear(); }
    bool Save() override { return true; }
    const Platform::Result<>& ReadAtStart() const override { return read; }

    std::map<std::string, std::string> values;
    Platform::Result<> read;
};

// Stands in for the country look-up: it returns the scripted country or throws the scripted
// failure, and counts how often it was asked.
class ScriptedGeo final : public Zelk::Analytics::Gdpr::IGdprWebProvider {
public:
    Zelk::Analytics::Gdpr::GeoData Geo() override {
        // Counted before the throw, so a look-up that fails still shows as one request; the
        // failing case of the shop cohort test expects 1.
        ++asked;
        // As the web provider does when its look-up fails.
        if (failure) throw Platform::Exception(*failure);
        return {country, false};
    }
    std::string country;
    std::optional<std::string> failure;
    int asked = 0;
};

// The catalogue is a base class, so its tables exist before the members below are built and
// outlive them. The controller needs this, as it is constructed from those tables. GoogleTest
// builds a new fixture for each test, so changes to the player do not reach the next one.
class Cohorts : public ::testing::Test, protected StoreTests::Catalogue {
protected:
    Cohorts() {
        shared.InitializeEntityIndices();
        // Has to run before the cohort is added below: the Default row is dereferenced there and
        // comes from this asset.
        Fill(Asset);
        player = shared.CreateEntity();
        player->isPlayer(true);
        player->AddCohort(*cohorts.Get(ECohortType::Default));
        // The customer starts as None, so until a test replaces it the products come from the
        // cohort row alone.
        player->AddCustomer(ECustomerType::None);
    }

    // Dereferences the row without a check, so the type must be one that CohortSettingsEntries
    // lists: Default, Payer or Vip.
    void SetCohort(ECohortType type) { player->ReplaceCohort(*cohorts.Get(type)); }
    // Keeps the order in which the controller returns the products, so comparisons check order as
    // well as content. An exception from the controller passes through to the test.
    std::vector<std::string> ProductsOf(const std::string& alias) const {
        std::vector<std::string> ids;
        for (const Trade::IProduct* product : controller.GetProducts(ProductAliasId(alias)))
            ids.push_back(product->Id().Value());
        return ids;
    }

    // Declared ahead of the provider and the controller because both are constructed from it;
    // members are built in order of declaration and destroyed in reverse. The analytics controller
    // likewise follows the provider and time it takes.
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    SharedEntity* player = nullptr;
    StillClock clock;
    Support::Analytics::RecordingAnalyticsProvider provider;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    Support::Analytics::RecordingAttribution attribution;
    TradeImplementation::ProductAliasController controller{shared, products, aliases, features, cohorts, customers};
};

// The Vip customer row is tried before the cohort row. The cohort decides when the customer row
// does not list the feature, or when the element it picks has no products.
TEST_F(Cohorts, AnAliasResolvesByCohortAndCustomer) {
    struct Case {
        const char* name;
        ECohortType cohort;
        ECustomerType customer;
        const char* alias;
        std::vector<std::string> products;
    };
    // The last two rows take the two ways back to the cohort. Speedup belongs to Speed, which the
    // Vip customer row lacks, so the Payer row's Currency gives Energy.Coins. Drawing.Reroll is
    // Free for a Vip customer, but that element is empty, so the Payer row's Ads gives
    // Reroll.Coins.
    const Case cases[] = {
        {"a Default player gets the advert",
         ECohortType::Default,
         ECustomerType::None,
         "Map.Energy.Refill",
         {"Energy.Ads"}},
        {"a Payer gets the coins, in order",
         ECohortType::Payer,
         ECustomerType::None,
         "Map.Energy.Refill",
         {"Energy.Coins", "Energy.Ads"}},
        {"a Vip customer gets it free", ECohortType::Default, ECustomerType::Vip, "Map.Energy.Refill", {"Energy.Free"}},
        {"a Vip whose row lacks the feature gets the cohort's",
         ECohortType::Payer,
         ECustomerType::Vip,
         "Speedup",
         {"Energy.Coins"}},
        {"a Vip whose element is empty gets the cohort's",
         ECohortType::Payer,
         ECustomerType::Vip,
         "Drawing.Reroll",
         {"Reroll.Coins"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one player, so both the cohort and the customer are set each time;
        // otherwise a Vip customer would carry over into the next case.
        SetCohort(c.cohort);
        player->ReplaceCustomer(c.customer);
        EXPECT_EQ(ProductsOf(c.alias), c.products);
        // The single-product call gives the first of the list. Each case must therefore expect at
        // least one product, as front on an empty vector is undefined.
        EXPECT_EQ(controller.GetProduct(ProductAliasId(c.alias)).Id().Value(), c.products.front());
    }
}

// The type filter works inside the element already chosen for the player and does not search the
// alias's other elements. Finding no match is an ordinary result, null or an empty list, and not
// an exception.
TEST_F(Cohorts, ByTypePicksThePurchaseMethod) {
    SetCohort(ECohortType::Payer);
    const ProductAliasId energy("Map.Energy.Refill");
    // Fatal on null because the next line dereferences the result. The Payer's Currency element
    // lists Energy.Coins first and Energy.Ads second, so the filter has to pass over the first
    // product.
    ASSERT_NE(controller.GetProductByType(energy, EPurchaseMethod::Advertise), nullptr);
    EXPECT_EQ(controller.GetProductByType(energy, EPurchaseMethod::Advertise)->Id().Value(), "Energy.Ads");
    EXPECT_EQ(controller.GetProductsByType(energy, EPurchaseMethod::Currency).size(), 1u);
    // The chosen element holds only a coin product.
    EXPECT_EQ(controller.GetProductByType(ProductAliasId("Drawing.Reroll"), EPurchaseMethod::Advertise), nullptr);
    // The Payer row maps Reroll to Ads, and that element holds Reroll.Coins, priced in Coins. The
    // element's cohort name does not decide the purchase method; the product's price does.
    EXPECT_TRUE(controller.GetProductsByType(ProductAliasId("Drawing.Reroll"), EPurchaseMethod::Free).empty());
}

TEST_F(Cohorts, ABadAliasIsAClearErrorNamingIt) {
    struct Case {
        const char* alias;
        ECohortType cohort;
        const char* message;
    };
    // Each row breaks the chain at a different link: an element without products, an alias in no
    // feature, a feature's alias without an entry, an unknown product, a cohort row without the
    // feature, and an alias without the wanted element. For the last, Default maps Speed to Ads
    // while Speedup has only a Currency element.
    const Case cases[] = {
        {"Empty", ECohortType::Default, "[ProductAliasController] The alias \"Empty\" names no product for the player"},
        {"Unlisted", ECohortType::Default, "[ProductAliasController] The alias \"Unlisted\" belongs to no feature"},
        {"No.Row", ECohortType::Default, "[ProductAliasController] The alias \"No.Row\" has no row"},
        {"Missing.Product", ECohortType::Default,
         "[ProductAliasController] The alias \"Missing.Product\" names the product \"Nowhere\", which is not in the "
         "catalogue"},
        {"Speedup", ECohortType::Vip, "no [Speed]"},
        {"Speedup", ECohortType::Default, "[ProductAliasEntry] Cohort Ads don't found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alias);
        SetCohort(c.cohort);
        Platform::LogCapture log;
        try {
            (void)controller.GetProduct(ProductAliasId(c.alias));
            // Reached only when the call returns normally. Without it a bad alias that resolved
            // quietly would pass the test.
            ADD_FAILURE() << "no error";
        } catch (const Platform::Exception& error) {
            // The whole text is compared, so rewording a message in the controller or the tables
            // means changing the row here too.
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // A new capture, opened after the loop, so that the count below covers this one call and not
    // the cases before it.
    Platform::LogCapture log;
    // The list form throws for an alias without a feature as well; it does not answer with an
    // empty list.
    EXPECT_THROW((void)controller.GetProducts(ProductAliasId("Unlisted")), Platform::Exception);
    // The feature look-up's error, then the alias table's.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
    EXPECT_NE(log.Lines().front().text.find("[ECohortType] No feature for [Unlisted]"), std::string::npos);
}

// The player entity still exists here and only its cohort component is gone, so the controller has
// to check for the component and not just for the player.
TEST_F(Cohorts, ThePlayerWithoutACohortIsAClearError) {
    player->RemoveCohort();
    EXPECT_THROW((void)controller.GetProduct(ProductAliasId("Map.Energy.Refill")), Platform::Exception);
}

// The move from Default to Payer depends on which product was bought. Both
// Product.Subscription.Default and Product.Vip.Default are Paid and use Sku.Vip, yet only the
// second moves the player.
TEST_F(Cohorts, TheFirstPaidPurchaseMakesAPayer) {
    TradeImplementation::CohortHandler handler(shared, cohorts, analytics, attribution);
    handler.UpdateCohort(*products.Get(Trade::ProductId("Product.Subscription.Default")));
    handler.UpdateCohort(*products.Get(Trade::ProductId("Energy.Coins")));
    EXPECT_EQ(player->cohort().SettingsEntry.Type, ECohortType::Default);
    EXPECT_TRUE(attribution.Sent().empty());

    handler.UpdateCohort(*products.Get(Trade::ProductId("Product.Vip.Default")));
    // Compares the entire settings row, not just its type, since the features in that row are what
    // later alias look-ups read.
    EXPECT_EQ(player->cohort().SettingsEntry, *cohorts.Get(ECohortType::Payer));
    EXPECT_EQ(attribution.Sent(), std::vector<std::string>{"cohorts_payer"});
    EXPECT_EQ(provider.calls, std::vector<std::string>{"Log(Payer)"});
    // Only a Default player moves.
    handler.UpdateCohort(*products.Get(Trade::ProductId("Product.Vip.Default")));
    // The player is a Payer by now, so the repeated purchase sends no second attribution event.
    EXPECT_EQ(attribution.Sent().size(), 1u);
}

// The limit is strict: 3 * 86400 = 259200 seconds after the purchase the player is still a Payer,
// and at 259201 falls back to Default. The Vip cohort falls back by the same rule.
TEST_F(Cohorts, APayerFallsBackAfterMoreThanThreeDays) {
    struct Case {
        ECohortType cohort;
        std::int64_t ago;
        ECohortType after;
    };
    const Case cases[] = {{ECohortType::Payer, 3 * 86400, ECohortType::Payer},
                          {ECohortType::Payer, 3 * 86400 + 1, ECohortType::Default},
                          {ECohortType::Vip, 3 * 86400 + 1, ECohortType::Default},
                          {ECohortType::Payer, 0, ECohortType::Payer}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ago);
        SetCohort(c.cohort);
        // The purchase time is counted back from the fixture's still clock. With a running clock
        // the case at exactly three days could slip over the limit during the test.
        player->ReplaceLatestPurchase(static_cast<double>(clock.now - c.ago));
        TradeImplementation::ResetCohortSystem system({clock, cohorts}, sharedProvider);
        // The age of the purchase is checked during Initialize, so the cohort and the purchase
        // time must both be in place before this call.
        system.Initialize();
        EXPECT_EQ(player->cohort().SettingsEntry.Type, c.after);
    }
}

// The customer type is separate from the cohort: the Vip product sets the former, and buying it
// again logs nothing more.
TEST_F(Cohorts, TheVipProductMakesAVipCustomerOnce) {
    TradeImplementation::VipHandler vip(shared, analytics);
    // The two stored values describe where the purchase came from and must be there before it
    // happens. The log nests them, with Offer.Vip as the key and Offer.Vip.Value as its value,
    // giving Shop: Button under VIP.
    analytics.StoreValue("Offer.Vip", "Shop");
    analytics.StoreValue("Offer.Vip.Value", "Button");
    vip.OnProductPurchased(Trade::ProductId("Product.Other"));
    EXPECT_EQ(player->customer().Type, ECustomerType::None);
    vip.OnProductPurchased(Trade::ProductId("Product.Vip.Default"));
    vip.OnProductPurchased(Trade::ProductId("Product.Vip.Default"));
    EXPECT_EQ(player->customer().Type, ECustomerType::Vip);
    EXPECT_EQ(provider.calls, std::vector<std::string>{"Log(PurchaseSource, {\"VIP\": {\"Shop\": \"Button\"}})"});
    // Both values are used up by the logged purchase, so a later one cannot report the same source
    // again.
    EXPECT_FALSE(analytics.HasValue("Offer.Vip"));
    EXPECT_FALSE(analytics.HasValue("Offer.Vip.Value"));
}

// Neither a product priced in coins nor an id that has no product row, here Product.Vip.Default.3,
// leaves a trace. A paid product sets the player's timestamp and the shared compliance flag
// together.
TEST_F(Cohorts, OnlyPaidProductsStampTheLatestPurchase) {
    Ecs::Shared::RefreshLatestPurchaseTimestampListener listener(shared, paid, clock);
    listener.OnProductPurchased(Trade::ProductId("Energy.Coins"));
    listener.OnProductPurchased(Trade::ProductId("Product.Vip.Default.3"));
    EXPECT_FALSE(player->hasLatestPurchase());
    EXPECT_FALSE(shared.isPaymentCompliant());
    listener.OnProductPurchased(Trade::ProductId("Product.Vip.Default"));
    // Fatal, because the next line reads the component and that needs it to be present.
    ASSERT_TRUE(player->hasLatestPurchase());
    EXPECT_EQ(player->latestPurchase().Timestamp, static_cast<double>(clock.now));
    EXPECT_TRUE(shared.isPaymentCompliant());
}

TEST_F(Cohorts, TheMotorcycleAndTheVipChest) {
    TradeImplementation::MotorcycleAnalytics motorcycleAnalytics(analytics);
    TradeImplementation::MotorcyclePurchaseListener motorcycle(shared, motorcycleAnalytics);
    analytics.StoreValue("Offer.Moto", "Base");
    analytics.StoreValue("Offer.Moto.Value", "Base");
    // This id has no row in the asset. The listener is not given the product table, so it can only
    // go by the id itself.
    motorcycle.OnProductPurchased(Trade::ProductId("Product.Motorcycle"));
    ASSERT_TRUE(shared.hasMotorcycle());
    EXPECT_TRUE(shared.motorcycle().Value);
    EXPECT_EQ(provider.calls, std::vector<std::string>{"Log(PurchaseSource, {\"Moto\": {\"Base\": \"Base\"}})"});

    // An inventory that owns at most one kind of item, the one named in held. Has and Count answer
    // from that name, and the calls that would change the contents do nothing.
    class Holdings final : public Trade::IInventory {
    public:
        void Add(const Trade::TradeItemId&, std::int32_t) override {}
        void Remove(const Trade::TradeItemId&, std::int32_t) override {}
        void Set(const Trade::TradeItemId&, std::int32_t) override {}
        std::int32_t Count(const Trade::TradeItemId& id) const override { return Has(id) ? 1 : 0; }
        bool Has(const Trade::TradeItemId& id) const override { return id.Value() == held; }
        std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return {}; }
        std::string held;
    } inventory;
    TradeImplementation::ChestVipInitializer chest(shared, inventory);
    chest.Initialize();
    EXPECT_FALSE(shared.isChestVip());
    // The same initializer is run again after the item appears, which shows that the inventory is
    // read on each Initialize and not once at construction.
    inventory.held = "Chest.Upgrade";
    chest.Initialize();
    EXPECT_TRUE(shared.isChestVip());
}

// A stored country wins and the web is not asked. Otherwise the country is looked up once and, if
// found, stored. A country listed in ShopCohortEntries, here only DE, gives Default; one that is
// not listed, or none at all, gives Lootbox.
TEST_F(Cohorts, TheShopCohortFollowsTheCountry) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::string looked;
        std::optional<std::string> failure;
        EShopCohortType cohort;
        int asked;
        std::string storedAfter;
        std::size_t errors;
    };
    // In the FR row the look-up would answer DE. The expected count of 0 and the unchanged FR
    // prove that the stored value was used.
    const Case cases[] = {
        {"a stored country in the table", "DE", "", {}, EShopCohortType::Default, 0, "DE", 0},
        {"a stored country not in the table", "FR", "DE", {}, EShopCohortType::Lootbox, 0, "FR", 0},
        {"a country found and stored", {}, "DE", {}, EShopCohortType::Default, 1, "DE", 0},
        {"no country keeps Lootbox", {}, "", {}, EShopCohortType::Lootbox, 1, "", 0},
        {"a failing look-up keeps Lootbox", {}, "", "timed out", EShopCohortType::Lootbox, 1, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, or the DE stored by the third case would be found by the fourth and
        // no look-up would take place.
        MemoryPreferences preferences;
        if (c.stored) preferences.SetString("PlayerCountry", *c.stored);
        ScriptedGeo geo;
        geo.country = c.looked;
        geo.failure = c.failure;
        // Starts from Default so that the cases expecting Lootbox pass only if the system itself
        // writes it.
        player->ReplaceShopCohort(EShopCohortType::Default);
        Platform::LogCapture log;
        Ecs::Shared::SetShopCohortByCountrySystem system(shared, preferences, geo, shopCohorts);
        system.Initialize();
        EXPECT_EQ(player->shopCohort().Type, c.cohort);
        EXPECT_EQ(geo.asked, c.asked);
        // The default given here is empty, so the cases without a country pass whether the key is
        // absent or holds an empty value.
        EXPECT_EQ(preferences.GetString("PlayerCountry", ""), c.storedAfter);
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), c.errors);
        // The first line is read only when an error is expected, since front on an empty list is
        // undefined. The failure must be logged and not thrown, or Initialize would end the test.
        if (c.errors != 0) {
            EXPECT_NE(log.Lines().front().text.find("[SetShopCohortByCountrySystem] timed out"), std::string::npos);
        }
    }
}

} // namespace
