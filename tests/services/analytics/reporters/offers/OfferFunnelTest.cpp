// The offer reporters: the backpack funnel, the set and tool purchase sources and the pet offer's.

#include "economy/store/keys/ProductId.h"
#include "ecs/Contexts.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/reporters/offers/BackpackOfferAnalytics.h"
#include "services/analytics/reporters/offers/OfferPurchaseAnalytics.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace OfferAnalyticsTests {
namespace OfferFunnelTest {

namespace {

using Ecs::Offers::EDiscount;
using Ecs::Offers::EOfferState;
using Ecs::Offers::EOfferType;
using Strings = std::vector<std::string>;
using Ui::Offers::Database::EBackpackOfferType;

// Common ground for the offer reporters: a context to hold offers, a controller that both sends
// events and keeps stored values, and counters held apart from it. The stored values carry the
// opening source from one call to a later one.
struct OfferReporters : ::testing::Test {
    // Creates an offer owned by the context, so the reference holds until the entity is destroyed.
    // With an empty discountProduct the component is left out altogether, which differs from
    // having one with an empty id.
    OffersEntity& Offer(EOfferType type, const std::string& product, const std::string& discountProduct = {}) {
        OffersEntity& offer = *contexts.offers().CreateEntity();
        offer.AddOfferType(type);
        offer.AddProductId(Trade::ProductId(product));
        if (!discountProduct.empty()) offer.AddDiscountProductId(Trade::ProductId(discountProduct));
        return offer;
    }

    ::Contexts contexts;
    Platform::Engine::EngineTime time;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    Support::Analytics::EntryStatistics statistics;
};

// The first showing of a kind is followed through open, buy and the purchase's source; once a
// buy was counted, a later opening of the kind is silent.
TEST_F(OfferReporters, AMultiBackpackFromTheHudIsFollowedOnceAndItsSourceSentOnBuying) {
    Ecs::Analytics::BackpackOfferAnalytics backpacks{analytics, statistics};
    OffersEntity& offer = Offer(EOfferType::Backpack, "Product.Backpack.Multi");
    // A multi-backpack purchase is told by this SKU, so it shows up as the value of "Buy" below.
    offer.AddDiscountSku(Trade::SkuId("sku.backpack.multi.50"));

    // The source has to be stored before OnOpen, which sends it as the value of "Open".
    analytics.StoreValue(Ecs::Analytics::BackpackOfferAnalytics::OpenFromKey, "Hud");
    backpacks.OnOpen(EBackpackOfferType::MultiBackpack);
    // One purchase sends two events in this order: the funnel's "Buy" and then the purchase source
    // under the product. Sending the source also takes the stored value away.
    backpacks.OnBuy(offer, EBackpackOfferType::MultiBackpack);
    EXPECT_EQ(sent.calls, (Strings{"Log(PurchaseFunnel, {\"Backpack\": {\"MultiBackpack\": {\"Open\": \"Hud\"}}})",
                                   "Log(PurchaseFunnel, {\"Backpack\": {\"MultiBackpack\": {\"Buy\": "
                                   "\"sku.backpack.multi.50\"}}})",
                                   "Log(PurchaseSource, {\"Backpack\": {\"Product.Backpack.Multi\": {\"Hud\": "
                                   "\"Hud\"}}})"}));
    // The key is spelled out here, which also pins the text behind OpenFromKey.
    EXPECT_FALSE(analytics.HasValue("Offer.Backpack.OpenFrom"));
    EXPECT_EQ(statistics.GetEntry("BackpackOffer.OnOpen.MultiBackpack").Count, 1);
    EXPECT_EQ(statistics.GetEntry("BackpackOffer.OnBuy.MultiBackpack").Count, 1);
    // This counter's name is the stored key joined directly to the kind's name, with no dot
    // between them.
    EXPECT_EQ(statistics.GetEntry("Offer.Backpack.OpenFromMultiBackpack").Count, 1);

    sent.calls.clear();
    // A new source is stored to show that the silence comes from the counted purchase and not from
    // a lack of something to send.
    analytics.StoreValue(Ecs::Analytics::BackpackOfferAnalytics::OpenFromKey, "Shop");
    backpacks.OnOpen(EBackpackOfferType::MultiBackpack);
    backpacks.OnClose(EBackpackOfferType::MultiBackpack);
    EXPECT_TRUE(sent.calls.empty());
    // Another kind is still followed.
    backpacks.OnOpen(EBackpackOfferType::VipBackpack);
    EXPECT_EQ(sent.calls, Strings{"Log(PurchaseFunnel, {\"Backpack\": {\"VipBackpack\": {\"Open\": \"Shop\"}}})"});
    // Opening reads the source without taking it, so "Shop" was still there for the second kind
    // and remains until a purchase uses it.
    EXPECT_TRUE(analytics.HasValue("Offer.Backpack.OpenFrom"));
}

// A kind whose window was closed once: its later purchase sends no "Buy", leaves the counter the
// backpack choice reads at 0, and still sends the source.
TEST_F(OfferReporters, AClosedKindsLaterPurchaseOnlyCountsAndSendsItsSource) {
    Ecs::Analytics::BackpackOfferAnalytics backpacks{analytics, statistics};
    OffersEntity& offer = Offer(EOfferType::Backpack, "Product.Backpack.Vip");

    analytics.StoreValue(Ecs::Analytics::BackpackOfferAnalytics::OpenFromKey, "NoSlotsOffer");
    backpacks.OnOpen(EBackpackOfferType::VipBackpack);
    backpacks.OnClose(EBackpackOfferType::VipBackpack);
    // An assertion that ends the test, because the next line reads the element at index 1.
    ASSERT_EQ(sent.calls.size(), 2u);
    EXPECT_EQ(sent.calls[1], "Log(PurchaseFunnel, {\"Backpack\": {\"VipBackpack\": {\"Close\": \"Close\"}}})");

    sent.calls.clear();
    // The earlier close already ended the funnel for this kind, so this opening sends nothing and
    // the purchase sends its source alone.
    backpacks.OnOpen(EBackpackOfferType::VipBackpack);
    backpacks.OnBuy(offer, EBackpackOfferType::VipBackpack);
    EXPECT_EQ(sent.calls, Strings{"Log(PurchaseSource, {\"Backpack\": {\"Product.Backpack.Vip\": {\"NoSlotsOffer\": "
                                  "\"NoSlotsOffer\"}}})"});
    EXPECT_FALSE(statistics.HasEntry("BackpackOffer.OnBuy.VipBackpack"));
    // Two openings were made and the counter stands at 2, although just the first of them was
    // sent.
    EXPECT_EQ(statistics.GetEntry("Offer.Backpack.OpenFromVipBackpack").Count, 2);

    // Bought with no stored source: nothing more is sent.
    sent.calls.clear();
    // The purchase before this one took the stored source, and the closed kind sends no "Buy", so
    // neither event is left to send.
    backpacks.OnBuy(offer, EBackpackOfferType::VipBackpack);
    EXPECT_TRUE(sent.calls.empty());
}

// The kind decides the value and the offer matters for just one of them: a VIP backpack gives the
// word "Buy" even when a SKU is present, a multi-backpack gives the SKU, and None gives an empty
// text.
TEST(BackpackOfferAnalyticsTest, TheBuyValueIsTheKindsOwn) {
    ::Contexts contexts;
    OffersEntity& withSku = *contexts.offers().CreateEntity();
    withSku.AddDiscountSku(Trade::SkuId("sku.multi"));
    OffersEntity& without = *contexts.offers().CreateEntity();
    using Analytics = Ecs::Analytics::BackpackOfferAnalytics;
    EXPECT_EQ(Analytics::GetBuyValueName(withSku, EBackpackOfferType::VipBackpack), "Buy");
    EXPECT_EQ(Analytics::GetBuyValueName(withSku, EBackpackOfferType::MultiBackpack), "sku.multi");
    EXPECT_EQ(Analytics::GetBuyValueName(withSku, EBackpackOfferType::None), "");
    // A multi-backpack offer without a discount SKU reports it empty rather than failing.
    EXPECT_EQ(Analytics::GetBuyValueName(without, EBackpackOfferType::MultiBackpack), "");
}

// A set offer's purchase is told only with a stored source, once per storing; a product that is no
// set offer's discount product leaves the stored source for its own purchase.
TEST_F(OfferReporters, ASetOfferPurchaseSendsItsStoredSourceOnce) {
    // The listener gets the whole offers context and must find by itself which offer, if any, a
    // purchased product belongs to.
    Ecs::Analytics::OfferClothPurchaseAnalyticsListener clothes{contexts.offers(), analytics};
    Offer(EOfferType::Set, "Product.Set.Regular", "Product.Set.Discount");
    // This offer has a discount product too, so the match has to check the offer's type and not
    // merely whether the product is somebody's discount.
    Offer(EOfferType::Tools, "Product.Tools", "Product.Tools.Discount");

    // The product matches but no source is stored, so nothing is sent.
    clothes.OnProductPurchased(Trade::ProductId("Product.Set.Discount"));
    EXPECT_TRUE(sent.calls.empty());

    // Two values are kept: the first becomes the parameter name and the second its value. Both are
    // "HUD" here; the tool test below stores different ones and shows which goes where.
    analytics.StoreValue("Offer.Cloth", "HUD");
    analytics.StoreValue("Offer.Cloth.Value", "HUD");
    // Neither the set's regular product nor the tool's discount product matches, and a product
    // that does not match must not use up the source.
    clothes.OnProductPurchased(Trade::ProductId("Product.Set.Regular"));
    clothes.OnProductPurchased(Trade::ProductId("Product.Tools.Discount"));
    EXPECT_TRUE(sent.calls.empty());
    EXPECT_TRUE(analytics.HasValue("Offer.Cloth"));

    clothes.OnProductPurchased(Trade::ProductId("Product.Set.Discount"));
    // The first purchase took both stored values, so the repeat finds none and one event is
    // expected in total.
    clothes.OnProductPurchased(Trade::ProductId("Product.Set.Discount"));
    EXPECT_EQ(sent.calls, Strings{"Log(PurchaseSource, {\"Clothes\": {\"HUD\": \"HUD\"}})"});
    EXPECT_FALSE(analytics.HasValue("Offer.Cloth"));
    EXPECT_FALSE(analytics.HasValue("Offer.Cloth.Value"));
}

// A tool offer bought at its regular product sends its source under the product.
TEST_F(OfferReporters, AToolOfferPurchaseSendsItsSourceUnderTheProduct) {
    // Unlike the set listener, this one accepts the regular product, and the product's id becomes
    // an extra level in the event.
    Ecs::Analytics::OfferToolsPurchaseAnalyticsListener tools{contexts.offers(), analytics};
    Offer(EOfferType::Set, "Product.Set", "Product.Set.Discount");
    Offer(EOfferType::Tools, "Product.Tools.Saw");

    analytics.StoreValue("Offer.Tools", "AutoOpen");
    // Stored as a number and sent as text: 3 comes out as "3" under "AutoOpen".
    analytics.StoreValue("Offer.Tools.Value", 3);
    // The set's product belongs to an offer of another type, so the source must survive this call
    // for the tool purchase that follows.
    tools.OnProductPurchased(Trade::ProductId("Product.Set"));
    EXPECT_TRUE(sent.calls.empty());
    tools.OnProductPurchased(Trade::ProductId("Product.Tools.Saw"));
    tools.OnProductPurchased(Trade::ProductId("Product.Tools.Saw"));
    EXPECT_EQ(sent.calls, Strings{"Log(PurchaseSource, {\"Tools\": {\"Product.Tools.Saw\": {\"AutoOpen\": \"3\"}}})"});
}

struct PetOffers : OfferReporters {
    // Activated before any offer exists, so that the state changes the tests make afterwards are
    // there for Execute to pick up.
    PetOffers() { system.Activate(); }

    // The offer starts as Available, so that a later ReplaceOfferState to Bought is a real change
    // of state.
    OffersEntity& Pet(EDiscount discount) {
        OffersEntity& offer = Offer(EOfferType::Pet, "Product.Pet");
        offer.AddDiscount(discount);
        offer.AddOfferState(EOfferState::Available);
        return offer;
    }

    ::Shared::OffersContextProvider offers{contexts};
    // Built last, since it takes the controller and counters of the base fixture and the provider
    // declared just above.
    Ecs::Analytics::OfferStateAnalyticsSystem system{{analytics, statistics}, offers};
};

TEST_F(PetOffers, ABoughtPetOfferSendsWhereItWasOpenedFrom) {
    // From the shop at 50%.
    OffersEntity& shop = Pet(EDiscount::P50);
    analytics.StoreValue("Offer.Pet.OpenType", "Shop");
    shop.ReplaceOfferState(EOfferState::Bought);
    // The change of state sends nothing by itself; the event goes out when the system runs.
    system.Execute();
    EXPECT_EQ(sent.calls, Strings{"Log(PurchaseSource, {\"DogEquip\": {\"WithDiscount\": {\"Shop\": \"Shop\"}}})"});
    EXPECT_FALSE(analytics.HasValue("Offer.Pet.OpenType"));

    // Opened by itself three times, no discount: the counter's total in its shortest form.
    sent.calls.clear();
    for (int show = 0; show < 3; ++show) statistics.IncrementValue("Offer.Pet.AutoOpen.NoDiscount", 1);
    OffersEntity& automatic = Pet(EDiscount::None);
    analytics.StoreValue("Offer.Pet.OpenType", "AutoOpen");
    // This value is the name of a counter, not a number. For "AutoOpen" the reporter follows it to
    // the counter, whose three increments of 1 give the "3" that is sent.
    analytics.StoreValue("Offer.Pet.AutoOpenKey", "Offer.Pet.AutoOpen.NoDiscount");
    automatic.ReplaceOfferState(EOfferState::Bought);
    system.Execute();
    EXPECT_EQ(sent.calls, Strings{"Log(PurchaseSource, {\"DogEquip\": {\"NoDiscount\": {\"AutoOpen\": \"3\"}}})"});
    // The second stored value is taken as well, so a later purchase cannot pick up an outdated
    // counter name.
    EXPECT_FALSE(analytics.HasValue("Offer.Pet.AutoOpenKey"));
}

TEST_F(PetOffers, OnlyABoughtPetOfferWithAStoredOpeningIsTold) {
    struct Case {
        const char* name;
        EOfferType type;
        EOfferState state;
    };
    // Each row breaks one condition and keeps the other: the first has the right type in the wrong
    // state, the second the right state on the wrong type.
    for (const Case& c : {Case{"refused pet", EOfferType::Pet, EOfferState::Refused},
                          Case{"bought set", EOfferType::Set, EOfferState::Bought}}) {
        analytics.StoreValue("Offer.Pet.OpenType", "Shop");
        OffersEntity& offer = Offer(c.type, "Product.Other");
        offer.AddOfferState(c.state);
        system.Execute();
        EXPECT_TRUE(sent.calls.empty()) << c.name;
        // An offer that does not qualify must leave the source alone, since a pet purchase may
        // still come.
        EXPECT_TRUE(analytics.HasValue("Offer.Pet.OpenType")) << c.name;
        // Removed so that the next row starts without this offer.
        offer.Destroy();
    }
    // Bought with nothing stored: nothing, and no error.
    Platform::LogCapture log;
    std::string dropped;
    // Empties the key that the loop left filled; the text read into dropped is not used. The
    // purchase below then meets no stored opening.
    analytics.RetrieveValue("Offer.Pet.OpenType", Zelk::Analytics::OutValue{dropped}, true);
    Pet(EDiscount::P10).ReplaceOfferState(EOfferState::Bought);
    system.Execute();
    EXPECT_TRUE(sent.calls.empty());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
}

// "Radio" is neither of the openings used above, "Shop" and "AutoOpen". Unlike a missing value,
// which passes quietly, an unknown one is logged as an error.
TEST_F(PetOffers, AnUnknownOpeningIsLoggedAndNotSent) {
    Platform::LogCapture log;
    analytics.StoreValue("Offer.Pet.OpenType", "Radio");
    Pet(EDiscount::None).ReplaceOfferState(EOfferState::Bought);
    system.Execute();
    EXPECT_TRUE(sent.calls.empty());
    // Ends the test if the count is wrong, because the next lines read the last logged line.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find("[OfferStateAnalyticsSystem]"), std::string::npos);
    EXPECT_NE(log.Lines().back().text.find("Unknown analytics"), std::string::npos);
    // The unknown value is taken even though nothing was sent, so it cannot cause the same error
    // at the next purchase.
    EXPECT_FALSE(analytics.HasValue("Offer.Pet.OpenType"));
}

} // namespace

} // namespace OfferFunnelTest
} // namespace OfferAnalyticsTests
