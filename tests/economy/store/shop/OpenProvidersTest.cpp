// The open providers of the shop's categories: which deals are listed, what a press does (buy
// through the purchase flow or straight through the store, open a window, queue a screen), and
// when a timed offer's deal asks the shop to redraw.

#include "economy/store/shop/providers/OpenProviders.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "economy/offers/IBackpackOfferOpener.h"
#include "economy/offers/keys/EBackpackOfferOpenType.h"
#include "economy/offers/keys/EOfferState.h"
#include "economy/offers/keys/EOfferType.h"
#include "economy/store/ChestOfferWindow.h"
#include "economy/store/DropboxAnalytics.h"
#include "economy/store/Outcome.h"
#include "economy/store/ProductWindow.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/ISubscriptionProvider.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/purchase/IBuyNotificator.h"
#include "economy/store/shop/RegularOfferOpenProvider.h"
#include "economy/store/shop/ShopBuyProcessor.h"
#include "economy/store/shop/providers/TimedOfferOpenProviders.h"
#include "economy/store/subscriptions/PurchaseGift.h"
#include "economy/store/subscriptions/PurchaseGiftWindow.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "services/analytics/AnalyticsController.h"
#include "support/core/StillClock.h"
#include "support/platform/services/ScriptedServices.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/SpinnerRewardWindow.h"
#include "ui/hud/startup/StartupWindows.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/dropboxes/DropboxPanel.h"
#include "ui/inventory/dropboxes/DropboxWindow.h"
#include "ui/inventory/dropboxes/SelectDropboxCountWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Ecs::Offers::EOfferState;
using Ecs::Offers::EOfferType;
using Trade::EProductCategory;
using Trade::EPurchaseResult;
using Trade::ProductId;
using Strings = std::vector<std::string>;
namespace Store = Ui::Store;

// Notes each purchase and holds its callback without calling it, so a purchase stays unanswered
// until a test invokes the callback itself.
struct RecordingStore final : Trade::IStore {
    bool IsAffordable(const ProductId&) override { return true; }
    void Buy(const ProductId& id, Trade::PurchaseCallback callback) override {
        bought.push_back(id.Value());
        callbacks.push_back(std::move(callback));
    }
    // Drops the count and records the purchase like a single one, so tests cannot tell the two
    // calls apart here.
    void Buy(const ProductId& id, std::int32_t, Trade::PurchaseCallback callback) override {
        Buy(id, std::move(callback));
    }
    Strings bought;
    std::vector<Trade::PurchaseCallback> callbacks;
};

// Records the product of each purchase request. An empty list after a purchase shows that it did
// not pass through the shop's purchase flow.
struct NotingNotice final : TradeImplementation::IBuyNotificator {
    bool IsWait() const override { return false; }
    void SetMessage(const std::string&, TradeImplementation::EBuyTargetStorage) override {}
    void SetRequest(const ProductId& product) override { requests.push_back(product.Value()); }
    void Clear() override {}
    Strings requests;
};

// Fills the purchase flow's need for a shop opener; its calls do nothing and run no callback.
struct IdleShop final : Ui::IShopOpener {
    void Open(Callback, EProductCategory) override {}
    void OpenQueued(Callback, EProductCategory) override {}
    void Open(Callback, const ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenQueued(Callback, const ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void Back() override {}
};

// Has and Find agree with each other: no icon exists under any kind of id, and a lookup gives
// null.
struct NoIcons final : Ui::IIconDatabase {
    Ui::IconSprite Find(const Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string&) const override { return nullptr; }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return false; }
};

// Keeps every request with its argument, so a test can hand the argument to the window it names.
struct KeepingOpener final : Tarvesk::Windows::IWindowOpener {
    // The argument stays packed until a window is given to HandTo, so the request can be stored
    // without knowing the window's type.
    struct Request {
        Ui::WindowTypeKey type;
        Tarvesk::Windows::WindowArgument argument;
        Tarvesk::Windows::EOpenWindowType openType;
    };
    // Stores an empty argument, which keeps windows opened without data in the same list as the
    // others.
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override {
        requests.push_back({type, {}, openType});
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType openType) override {
        requests.push_back({type, std::move(argument), openType});
    }
    void RootWindow() override {}
    void BackWindow() override {}

    // The only request, which opened TWindow by default, handed to the window.
    template <typename TWindow>
    void HandOnlyTo(TWindow& window) {
        // Guards the front() calls below. A failed ASSERT leaves only this helper, not the test
        // that called it, so the test goes on with a window that was never opened.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_TRUE(requests.front().type.Is<TWindow>());
        EXPECT_EQ(requests.front().openType, Tarvesk::Windows::EOpenWindowType::Default);
        // The request stays in the list afterwards, so a test that opens a second window has to
        // clear the list before calling this again.
        requests.front().argument.HandTo(window);
    }
    std::vector<Request> requests;
};

// Takes the text the purchase gift's window opens with.
struct OpenedFrom final : Tarvesk::Windows::StandInWindow<>, Tarvesk::Windows::IOpenWindow<std::string> {
    OpenedFrom() : StandInWindow("OpenedFrom") {}
    // Copies the text, since the argument it refers to belongs to the stored request.
    void Open(const std::string& from) override { opened = from; }
    std::string opened;
};

// Lets a test choose the answer to CanOpen and read back how the offer was opened. Open records
// even while canOpen is false, so a missing check in the caller would be visible.
struct FakeBackpackOpener final : Ui::Offers::IBackpackOfferOpener {
    bool CanOpen() override { return canOpen; }
    void Open(Ui::Offers::EBackpackOfferOpenType type) override { opened.push_back(type); }
    Ui::Offers::Database::EBackpackOfferType GetOfferType() override {
        return Ui::Offers::Database::EBackpackOfferType::None;
    }
    std::pair<Ui::Offers::Database::EBackpackOfferType, bool> SelectByOffer() override {
        return {Ui::Offers::Database::EBackpackOfferType::None, false};
    }
    bool canOpen = true;
    std::vector<Ui::Offers::EBackpackOfferOpenType> opened;
};

// Ownership is a set of subscription ids the test fills, and each sheet leaves its own word in
// shown, so a test can tell which of them a press asked for.
struct FakeSubscriptions final : Ui::Subscriptions::ISubscriptionProvider {
    bool HasSubscription(const std::string& id) const override { return owned.contains(id); }
    bool HasAnySubscription() const override { return !owned.empty(); }
    void ShowFirstSheet() override { shown.push_back("first"); }
    void ShowLastSheet() override { shown.push_back("last"); }
    // The callback is dropped without being called.
    void ShowLastSheetDirectly(std::function<void()>) override { shown.push_back("last directly"); }
    std::set<std::string> owned;
    Strings shown;
};

// One flag answers both the availability and the window question; the counters ignore their calls,
// so showing a gift changes nothing here.
struct FakeGift final : Ui::PurchaseGift::IPurchaseGift {
    bool IsAvailable() const override { return available; }
    bool CanShowWindow() const override { return available; }
    bool IsFirstTimeShowed() const override { return false; }
    bool IsPurchaseDone() const override { return false; }
    void Take() override {}
    void IncrementFirstTimeShowed() override {}
    void IncrementPurchaseDone() override {}
    void IncrementShowCount() override {}
    bool available = false;
};

struct Providers : testing::Test {
    // Fills the catalogue the tests pick from. "Pack.Preview" and "Pack.Plain" hold the same
    // record and differ only in that the first is listed among the previews, so a difference in
    // behaviour has to come from that list.
    Providers() {
        Add("Offer.Set.Product", {Record("Currency.Coins", Trade::ETradeItemType::Currency)});
        Add("Pack.Preview", {Record("Bandage", Trade::ETradeItemType::Item)});
        Add("Pack.Plain", {Record("Bandage", Trade::ETradeItemType::Item)});
        Add("Product.Subscription.Default", {Record("Subscription.Default", Trade::ETradeItemType::Currency)});
        // Two records, with the box first: a provider has to pick the box's id out of them and not
        // pass on the coins or the product's own id.
        Add("Product.Dropbox.Rare", {Record("Dropbox.Rare", Trade::ETradeItemType::Currency),
                                     Record("Currency.Coins", Trade::ETradeItemType::Currency)});
        // A product with no records, for the providers that read an id from the product's records
        // and must cope with finding none.
        Add("Product.Empty", {});
        asset.ProductPreviews.emplace_back("Pack.Preview");
    }

    static Trade::ItemRecord Record(const std::string& id, Trade::ETradeItemType type) {
        return {Trade::TradeItemId(id), type, id, 1};
    }
    // The price of 10 coins is the same for each product and does not decide anything here,
    // because the store calls everything affordable.
    void Add(const std::string& id, std::vector<Trade::ItemRecord> records) {
        products.Add(ProductId(id), std::make_shared<Trade::Product>(
                                        ProductId(id),
                                        std::make_shared<Trade::CurrencyPrice>(Trade::TradeItemId("Currency.Coins"),
                                                                               Trade::ECurrencyType::Coins, 10),
                                        Trade::Outcome(std::move(records)), Trade::Discount()));
    }
    // Dereferences the lookup directly, so the id has to be one that the constructor added.
    const Trade::IProduct& Product(const std::string& id) { return *products.Get(ProductId(id)); }
    // The entry's id need not be a product's: the offer tests use "Offer.Set" as the entry and
    // "Offer.Set.Product" as the product.
    Store::ShopShelfEntry Entry(const std::string& id, EProductCategory category) {
        Store::ShopShelfEntry entry;
        entry.Id = ProductId(id);
        entry.Category = category;
        return entry;
    }

    // A current offer of the type that ends that many seconds from now (none: no end time).
    OffersEntity& Offer(EOfferType type, const std::string& discountProduct, std::optional<std::int64_t> secondsLeft,
                        bool current = true) {
        // No offer id is set. The backpack test adds one itself, because that provider tells its
        // offers apart by id.
        OffersEntity& offer = *contexts.offers().CreateEntity();
        offer.AddOfferType(type);
        offer.AddDiscountProductId(ProductId(discountProduct));
        offer.AddOfferState(EOfferState::Available);
        // Without a value the component is left out entirely, which is not the same as an end time
        // of zero. A negative value gives an offer that has already ended.
        if (secondsLeft) offer.AddOfferEndTime(clock.now + *secondsLeft);
        offer.isCurrentOffer(current);
        return offer;
    }
    // A count of 0 makes a dog that exists but was not taken along yet, which the pet offer must
    // treat like having no dog.
    NpcEntity& Dog(std::int32_t takeCount) {
        NpcEntity& dog = *contexts.npc().CreateEntity();
        dog.AddNpcId(Ecs::Npc::NpcIdConstant::Dog());
        dog.AddPetTakeCount(takeCount);
        return dog;
    }
    // The marker sets a key that was not stored apart from one stored with an empty text.
    std::string Stored(const std::string& key) const {
        return analytics.HasValue(key) ? analytics.GetValue(key) : std::string("<none>");
    }
    // The drop-box funnel's buy reports sent.
    long DropboxBuys() const {
        return std::count(analyticsProvider.calls.begin(), analyticsProvider.calls.end(),
                          std::string(R"(Log(PurchaseFunnel, {"LootBoxFunnel": {"Buy": {"Buy": "Buy"}}}))"));
    }
    // Past the purchase flow's pause, so the next press goes through.
    void PastThePause() {
        for (int frame = 0; frame < 70; ++frame) {
            time.BeginFrame(1.0 / 30.0);
            scheduler.Update();
        }
    }

    ::Contexts contexts;
    ::Shared::OffersContextProvider offers{contexts};
    Ecs::Npc::NpcContextProvider npcs{contexts};
    ::Shared::SharedContextProvider shared{contexts.shared()};
    CoreTests::StillClock clock;
    Support::Services::ManualLocalClock localClock;
    ::Shared::MapContextProvider mapProvider{contexts};
    RecordingStore store;
    NotingNotice notice;
    IdleShop shop;
    std::vector<std::unique_ptr<Store::ShopShelfEntry>> entries;
    TradeImplementation::Assets::ShopShelfDatabase shelf;
    NoIcons icons;
    TradeImplementation::ProductDatabase products;
    TradeImplementation::Assets::ProductsDatabaseAsset asset;
    PopupTests::RecordingPopupBuilder popup;
    Platform::Engine::EngineTime time;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    // The real purchase flow over the recording store, so a press through it can be told from a
    // direct purchase by its notice and its pause.
    Store::ShopBuyProcessor processor{{store, notice, offers, shop, shelf, icons, products, popup, scheduler}};
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    // Stored values are read back from this controller, while sent reports are read from the
    // provider beneath it.
    Zelk::Analytics::AnalyticsController analytics{analyticsProvider, time};
    Support::Analytics::EntryStatistics statistics;
    Testing::TextTable texts;
    KeepingOpener opener;
};

// Builds the thirteen providers and checks two things for each: the category it answers for and
// whether it also implements IUpdateableOffer. The three with a timed offer behind them do.
TEST_F(Providers, EachProviderServesItsCategoryAndOnlyTheTimedOnesRedraw) {
    FakeBackpackOpener backpacks;
    FakeSubscriptions subscriptions;
    Platform::Di::SignalBus bus{"Shop test"};
    Ecs::Analytics::SubscriptionAnalytics subscriptionAnalytics{{analytics, subscriptions, bus}};
    FakeGift gift;
    Ui::Hud::Startup::DailyRewardHelper daily{shared, clock, texts, statistics, localClock, mapProvider};
    Store::DropboxAnalytics dropboxes{analytics};
    Store::RegularOfferOpenProvider regular{{processor, opener, asset}};
    Store::SetOfferOpenProvider set{{offers, clock, processor, analytics}};
    Store::PetOfferOpenProvider pet{{offers, clock, processor, analytics, npcs}};
    Store::BackpackOpenProvider backpack{{offers, clock, backpacks}};
    Store::DailyOpenProvider crate{{opener}};
    Store::DailyDropOpenProvider dailyDrop{{daily, contexts.deferredMessage()}};
    Store::ChestVipOpenProvider chest{{shared, analytics, opener}};
    Store::MotorcycleOpenProvider motorcycle{{shared, analytics, store}};
    Store::SubscriptionOfferOpenProvider subscription{{subscriptions, subscriptionAnalytics}};
    Store::PurchaseGiftOpenProvider purchaseGift{{gift, opener}};
    Store::DropboxOpenGameplayProvider dropbox{{analytics, opener}};
    Store::DropboxOpenMapProvider mapDropbox{{analytics, opener, dropboxes}};
    Store::EmptyButtonOpenProvider empty;
    // Holds a reference to the common interface, so the dynamic_cast below looks at the real
    // provider and not at a sliced copy.
    struct Row {
        Store::IOfferOpenProvider& provider;
        EProductCategory category;
        bool updateable;
    };
    const Row rows[] = {
        {regular, EProductCategory::Default, false},
        {set, EProductCategory::Offers, true},
        {pet, EProductCategory::OfferPet, true},
        {backpack, EProductCategory::Backpack, true},
        {crate, EProductCategory::Daily, false},
        {dailyDrop, EProductCategory::DailyDrop, false},
        {chest, EProductCategory::ChestVip, false},
        {motorcycle, EProductCategory::Motorcycle, false},
        {subscription, EProductCategory::Subscription, false},
        {purchaseGift, EProductCategory::PurchaseGift, false},
        {dropbox, EProductCategory::Dropbox, false},
        {mapDropbox, EProductCategory::Dropbox, false},
        {empty, EProductCategory::Empty, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Trade::ToString(row.category));
        EXPECT_EQ(row.provider.Category(), row.category);
        // The cast gives null when the provider does not implement the redraw interface, so adding
        // or removing that interface has to be matched in the table.
        EXPECT_EQ(dynamic_cast<Store::IUpdateableOffer*>(&row.provider) != nullptr, row.updateable);
    }
}

// IsAvailable and TryUpdate mostly mirror each other: with 1 second left the deal is listed and
// needs no redraw, at 0 it is the other way round. They part when the offer has no end time, where
// both answer false.
TEST_F(Providers, ASetOfferIsListedWithOneSecondLeftAndAsksForARedrawAtZero) {
    Store::SetOfferOpenProvider set{{offers, clock, processor, analytics}};
    const auto entry = Entry("Offer.Set", EProductCategory::Offers);
    const auto& product = Product("Offer.Set.Product");
    // No current set offer: not listed, and a deal still drawn must go.
    EXPECT_FALSE(set.IsAvailable(entry, product));
    EXPECT_TRUE(set.TryUpdate(entry, product));

    OffersEntity& offer = Offer(EOfferType::Set, "Offer.Set.Product", 1);
    EXPECT_TRUE(set.IsAvailable(entry, product));
    EXPECT_FALSE(set.TryUpdate(entry, product));
    // Now equals the end time. The offer counts as over at that very second, not one second later.
    clock.now += 1;
    EXPECT_TRUE(set.TryUpdate(entry, product));
    EXPECT_FALSE(set.IsAvailable(entry, product));

    // Without an end time it is not running, and never runs out.
    offer.RemoveOfferEndTime();
    EXPECT_FALSE(set.IsAvailable(entry, product));
    EXPECT_FALSE(set.TryUpdate(entry, product));
    // A bought offer is not listed while it is still the current one.
    offer.AddOfferEndTime(clock.now + 100);
    offer.ReplaceOfferState(EOfferState::Bought);
    EXPECT_FALSE(set.IsAvailable(entry, product));
}

// The product bought is the current offer's discount product. The second press hands over the same
// product and still buys nothing, so the provider goes by the current offer and not by its
// argument.
TEST_F(Providers, ASetOfferPressBuysItsDiscountProductAndAnEndedOneBuysNothing) {
    Store::SetOfferOpenProvider set{{offers, clock, processor, analytics}};
    const auto entry = Entry("Offer.Set", EProductCategory::Offers);
    OffersEntity& offer = Offer(EOfferType::Set, "Offer.Set.Product", 60);
    set.OnClick(entry, Product("Offer.Set.Product"));
    EXPECT_EQ(store.bought, Strings{"Offer.Set.Product"});
    // Two keys are stored for one press: where the offer was opened from, and that it was shown.
    EXPECT_EQ(Stored("Offer.Cloth"), "Shop");
    EXPECT_EQ(Stored("Offer.Cloth.Value"), "Show");

    // The offer ended within the frame of the press: no current offer is left to sell.
    PastThePause();
    offer.isCurrentOffer(false);
    set.OnClick(entry, Product("Offer.Set.Product"));
    EXPECT_EQ(store.bought, Strings{"Offer.Set.Product"});
}

// Listing needs both a running offer and a dog with a take count above zero; the steps below add
// one condition at a time. TryUpdate is checked for the clock alone.
TEST_F(Providers, APetOfferIsListedOnlyOnceTheDogWasTakenAlong) {
    Store::PetOfferOpenProvider pet{{offers, clock, processor, analytics, npcs}};
    const auto entry = Entry("Offer.Pet", EProductCategory::OfferPet);
    const auto& product = Product("Offer.Set.Product");
    Offer(EOfferType::Pet, "Offer.Set.Product", 600);
    // Running, but there is no dog yet, then a dog never told to follow.
    EXPECT_FALSE(pet.IsAvailable(entry, product));
    NpcEntity& dog = Dog(0);
    EXPECT_FALSE(pet.IsAvailable(entry, product));
    dog.ReplacePetTakeCount(1);
    EXPECT_TRUE(pet.IsAvailable(entry, product));
    EXPECT_FALSE(pet.TryUpdate(entry, product));
    // Moves exactly to the end time, 600 seconds after the start, where the deal must leave the
    // list and ask for a redraw.
    clock.now += 600;
    EXPECT_FALSE(pet.IsAvailable(entry, product));
    EXPECT_TRUE(pet.TryUpdate(entry, product));
}

// The open type must not be stored for a press that sold nothing, or the analytics would report an
// offer opened from the shop when there was none. The press without an offer comes first, while
// the key is still absent.
TEST_F(Providers, APetOfferPressBuysThenStoresTheShopAsItsOpenTypeAndAnEndedOneDoesNeither) {
    Store::PetOfferOpenProvider pet{{offers, clock, processor, analytics, npcs}};
    const auto entry = Entry("Offer.Pet", EProductCategory::OfferPet);
    pet.OnClick(entry, Product("Offer.Set.Product"));
    EXPECT_TRUE(store.bought.empty());
    EXPECT_EQ(Stored("Offer.Pet.OpenType"), "<none>");

    Offer(EOfferType::Pet, "Offer.Set.Product", 600);
    pet.OnClick(entry, Product("Offer.Set.Product"));
    EXPECT_EQ(store.bought, Strings{"Offer.Set.Product"});
    EXPECT_EQ(Stored("Offer.Pet.OpenType"), "Shop");
}

// Two ids are treated as untimed: for these it is enough that the offer exists, current or not,
// and its end time is ignored. Other ids need the offer to be current and still running.
TEST_F(Providers, TheBackpackEntryFollowsTheUntimedOffersAndTheTimedOnesClock) {
    FakeBackpackOpener backpacks;
    Store::BackpackOpenProvider backpack{{offers, clock, backpacks}};
    const auto entry = Entry("Offer.Backpack", EProductCategory::Backpack);
    const auto& product = Product("Offer.Set.Product");
    // The last three fields are the opener's answer and the two expected results; those before
    // them describe the one offer in the context.
    struct Case {
        const char* name;
        const char* offerId; // none: no Offers entity
        bool current;        // the entity is the current backpack offer
        std::optional<std::int64_t> secondsLeft;
        bool canOpen;
        bool listed;
        bool redraw;
    };
    // The closed opener takes the deal off the list without asking for a redraw, so TryUpdate does
    // not depend on CanOpen. A timed offer without an end time gives false for both, as it is
    // neither running nor run out.
    const Case cases[] = {
        {"no offer at all", nullptr, false, std::nullopt, true, false, true},
        {"an untimed offer exists", "BackpackPart1", false, std::nullopt, true, true, false},
        {"the other untimed offer exists", "BackpackPart2Origin", false, std::nullopt, true, true, false},
        {"another offer exists, none current", "BackpackPart3", false, 600, true, false, true},
        {"the opener cannot open", "BackpackPart1", false, std::nullopt, false, false, false},
        {"an untimed current offer without an end", "BackpackPart1", true, std::nullopt, true, true, false},
        {"an untimed current offer past its end", "BackpackPart1", true, -5, true, true, false},
        {"a timed current offer running", "BackpackPart3", true, 1, true, true, false},
        {"a timed current offer at its end", "BackpackPart3", true, 0, true, false, true},
        {"a timed current offer without an end", "BackpackPart3", true, std::nullopt, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Existence alone is enough to list an untimed offer, so one left over from an earlier row
        // would change the result of the next.
        contexts.offers().DestroyAllEntities();
        if (c.offerId != nullptr) {
            OffersEntity& offer = Offer(EOfferType::Backpack, "Offer.Set.Product", c.secondsLeft, c.current);
            offer.AddOfferId(TradeImplementation::Assets::OfferId(c.offerId));
        }
        backpacks.canOpen = c.canOpen;
        EXPECT_EQ(backpack.IsAvailable(entry, product), c.listed);
        EXPECT_EQ(backpack.TryUpdate(entry, product), c.redraw);
    }
    // The last row left an offer that is not listed, and the press still reaches the opener:
    // OnClick does not repeat the availability check. The offer is opened as Shop and nothing is
    // bought directly.
    backpack.OnClick(entry, product);
    EXPECT_EQ(backpacks.opened, std::vector{Ui::Offers::EBackpackOfferOpenType::Shop});
    EXPECT_TRUE(store.bought.empty());
}

// Checks each of the three goods before and after it is owned, with the presses in between.
// Ownership comes from two different places: flags in the shared context for the chest and the
// motorcycle, the subscription provider for the subscription.
TEST_F(Providers, OwnedGoodsLeaveTheListAndTheMotorcycleIsBoughtStraightThroughTheStore) {
    FakeSubscriptions subscriptions;
    Platform::Di::SignalBus bus{"Shop test"};
    Ecs::Analytics::SubscriptionAnalytics subscriptionAnalytics{{analytics, subscriptions, bus}};
    Store::ChestVipOpenProvider chest{{shared, analytics, opener}};
    Store::MotorcycleOpenProvider motorcycle{{shared, analytics, store}};
    Store::SubscriptionOfferOpenProvider subscription{{subscriptions, subscriptionAnalytics}};
    const auto& subscriptionProduct = Product("Product.Subscription.Default");
    const auto& any = Product("Pack.Plain");
    const auto chestEntry = Entry("Product.Chest.Upgrade.Vip", EProductCategory::ChestVip);
    const auto motoEntry = Entry("Product.Motorcycle", EProductCategory::Motorcycle);
    const auto subscriptionEntry = Entry("Product.Subscription.Default", EProductCategory::Subscription);
    EXPECT_TRUE(chest.IsAvailable(chestEntry, any));
    EXPECT_TRUE(motorcycle.IsAvailable(motoEntry, any));
    EXPECT_TRUE(subscription.IsAvailable(subscriptionEntry, subscriptionProduct));

    // The product passed in is "Pack.Plain", yet "Product.Motorcycle" is bought, so the provider
    // does not take the id from the product it is given.
    motorcycle.OnClick(motoEntry, any);
    EXPECT_EQ(store.bought, Strings{"Product.Motorcycle"});
    // The store keeps the callback, and front() on an empty list would be undefined behaviour, so
    // the test stops here if none came.
    ASSERT_EQ(store.callbacks.size(), 1u);
    // Answers the purchase as successful, so that the checks below also cover what the provider's
    // callback does.
    store.callbacks.front()(ProductId("Product.Motorcycle"), EPurchaseResult::Success);
    // Not the shop's purchase flow: no notice, no pause.
    EXPECT_TRUE(notice.requests.empty());
    EXPECT_FALSE(processor.IsPaused());
    EXPECT_EQ(Stored("Offer.Moto"), "Shop");
    EXPECT_EQ(Stored("Offer.Moto.Value"), "Show");

    chest.OnClick(chestEntry, any);
    Store::ChestOfferWindow chestWindow;
    opener.HandOnlyTo(chestWindow);
    // The window receives the chest's own id and not the id of the shop entry that was pressed.
    EXPECT_EQ(chestWindow.Opened.Value(), "Station.Chest");
    EXPECT_EQ(Stored("Offer.Chest.Vip"), "Shop");
    EXPECT_EQ(Stored("Offer.Chest.Vip.Value"), "Show");

    subscription.OnClick(subscriptionEntry, subscriptionProduct);
    // A press both marks the button as clicked for the analytics and shows the last sheet, not the
    // first one.
    EXPECT_TRUE(subscriptionAnalytics.IsButtonClicked());
    EXPECT_EQ(subscriptions.shown, Strings{"last"});

    contexts.shared().isChestVip(true);
    contexts.shared().SetMotorcycle(true);
    // The id owned is that of the product's record, "Subscription.Default", not the product's id
    // "Product.Subscription.Default". Comparing the wrong one would keep an owned subscription in
    // the list.
    subscriptions.owned.insert("Subscription.Default");
    EXPECT_FALSE(chest.IsAvailable(chestEntry, any));
    EXPECT_FALSE(motorcycle.IsAvailable(motoEntry, any));
    EXPECT_FALSE(subscription.IsAvailable(subscriptionEntry, subscriptionProduct));
}

TEST_F(Providers, ASubscriptionProductWithoutARecordIsNotListedAndSaysSo) {
    FakeSubscriptions subscriptions;
    Platform::Di::SignalBus bus{"Shop test"};
    Ecs::Analytics::SubscriptionAnalytics subscriptionAnalytics{{analytics, subscriptions, bus}};
    Store::SubscriptionOfferOpenProvider subscription{{subscriptions, subscriptionAnalytics}};
    // Has to exist before the call, as it collects the lines logged while it is alive.
    Platform::LogCapture capture;
    EXPECT_FALSE(
        subscription.IsAvailable(Entry("Product.Empty", EProductCategory::Subscription), Product("Product.Empty")));
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    // The error must name the product, so that the faulty catalogue entry can be found from the
    // log.
    EXPECT_NE(capture.Lines().front().text.find("Product.Empty"), std::string::npos);
}

// The choice is made by the product's id in the preview list and not by the category: both entries
// are Equipment, and their products hold the same record.
TEST_F(Providers, AProductTheCatalogueMakesAPreviewOfOpensTheProductWindowAndAnyOtherIsBought) {
    Store::RegularOfferOpenProvider regular{{processor, opener, asset}};
    const auto preview = Entry("Pack.Preview", EProductCategory::Equipment);
    EXPECT_TRUE(regular.IsAvailable(preview, Product("Pack.Preview")));
    regular.OnClick(preview, Product("Pack.Preview"));
    EXPECT_TRUE(store.bought.empty());
    TradeImplementation::Ui::ProductWindow window;
    opener.HandOnlyTo(window);
    // Stops the test before the optional is dereferenced, in case the window was opened without
    // its data.
    ASSERT_TRUE(window.OpenedData.has_value());
    EXPECT_EQ(window.OpenedData->ProductId.Value(), "Pack.Preview");
    // Opened from the shelf, the window has no offer behind it and is marked as opened by a press,
    // not automatically.
    EXPECT_EQ(window.OpenedData->Offer(), nullptr);
    EXPECT_FALSE(window.OpenedData->IsAutoOpen);

    regular.OnClick(Entry("Pack.Plain", EProductCategory::Equipment), Product("Pack.Plain"));
    EXPECT_EQ(store.bought, Strings{"Pack.Plain"});
    // Still the single request from the preview, so the plain product was bought without a window.
    EXPECT_EQ(opener.requests.size(), 1u);
}

// Both providers take the box's id from the product's records, "Dropbox.Rare", but differ in what
// they report: the gameplay one stores where the box was shown from, and the map one sends a buy
// report.
TEST_F(Providers, ADropBoxOpensItsWindowInAGameplaySceneAndTheCountChoiceOnTheMap) {
    Store::DropboxAnalytics dropboxes{analytics};
    Store::DropboxOpenGameplayProvider gameplay{{analytics, opener}};
    Store::DropboxOpenMapProvider map{{analytics, opener, dropboxes}};
    const auto entry = Entry("Product.Dropbox.Rare", EProductCategory::Dropbox);
    const auto& product = Product("Product.Dropbox.Rare");
    EXPECT_TRUE(gameplay.IsAvailable(entry, product));
    EXPECT_TRUE(map.IsAvailable(entry, product));

    gameplay.OnClick(entry, product);
    Ui::Dropboxes::DropboxPanelPresenter dropboxPresenter;
    Ui::Dropboxes::DropboxWindow dropboxWindow(Ui::Dropboxes::DropboxWindowNeeds{dropboxPresenter});
    opener.HandOnlyTo(dropboxWindow);
    EXPECT_EQ(dropboxWindow.Opened().Value(), "Dropbox.Rare");
    // The window passes the id on to its presenter, so the check covers the way from the press to
    // the panel.
    EXPECT_EQ(dropboxPresenter.DropboxId.Value().Value(), "Dropbox.Rare");
    EXPECT_EQ(Stored("LootBoxFunnel.Show"), "Shop");
    EXPECT_EQ(DropboxBuys(), 0);

    // HandOnlyTo expects a single request, and the one from the gameplay press is still in the
    // list.
    opener.requests.clear();
    map.OnClick(entry, product);
    Ui::Dropboxes::SelectDropboxCountPanelPresenter countPresenter;
    Ui::Dropboxes::SelectDropboxCountWindow countWindow(Ui::Dropboxes::SelectDropboxCountWindowNeeds{countPresenter});
    opener.HandOnlyTo(countWindow);
    EXPECT_EQ(countWindow.Opened().Value(), "Dropbox.Rare");
    EXPECT_EQ(countPresenter.DropboxId.Value().Value(), "Dropbox.Rare");
    EXPECT_EQ(DropboxBuys(), 1);
}

// The record is looked for before the analytics are touched, so a press that opens nothing also
// leaves no trace in the funnel. Each provider logs its own error, which makes two.
TEST_F(Providers, ADropBoxProductWithoutARecordOpensNothing) {
    Store::DropboxAnalytics dropboxes{analytics};
    Store::DropboxOpenGameplayProvider gameplay{{analytics, opener}};
    Store::DropboxOpenMapProvider map{{analytics, opener, dropboxes}};
    const auto entry = Entry("Product.Empty", EProductCategory::Dropbox);
    Platform::LogCapture capture;
    gameplay.OnClick(entry, Product("Product.Empty"));
    map.OnClick(entry, Product("Product.Empty"));
    EXPECT_TRUE(opener.requests.empty());
    EXPECT_EQ(DropboxBuys(), 0);
    EXPECT_EQ(Stored("LootBoxFunnel.Show"), "<none>");
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 2u);
}

// Listing depends on two things: the dog's healing having been counted at least once, and the
// player being somewhere other than the map. The test changes one at a time, starting off the map
// with no healing.
TEST_F(Providers, TheDailyDropIsListedOffTheMapOnceTheDogWasHealedAndTwoPressesQueueOneWindow) {
    Ui::Hud::Startup::DailyRewardHelper daily{shared, clock, texts, statistics, localClock, mapProvider};
    Store::DailyDropOpenProvider dailyDrop{{daily, contexts.deferredMessage()}};
    const auto entry = Entry("Product.DailyDrop", EProductCategory::DailyDrop);
    const auto& any = Product("Pack.Plain");
    SharedEntity& player = *contexts.shared().CreateEntity();
    player.isPlayer(true);
    player.AddCurrentLocation(Plan::LocationId("Location.Base"));
    EXPECT_FALSE(dailyDrop.IsAvailable(entry, any));
    statistics.IncrementValue("DogHealing", 1);
    EXPECT_TRUE(dailyDrop.IsAvailable(entry, any));
    player.ReplaceCurrentLocation(Plan::LocationId("Location.MapWorld"));
    EXPECT_FALSE(dailyDrop.IsAvailable(entry, any));

    // The player stands on the map at this point, where the deal is not listed, and the presses
    // still queue the window: OnClick leaves that decision to IsAvailable.
    dailyDrop.OnClick(entry, any);
    dailyDrop.OnClick(entry, any);
    int messages = 0;
    for (DeferredMessageEntity* message : contexts.deferredMessage().GetEntities()) {
        // Skips entities without a type, as reading a component that an entity does not have is
        // not meaningful.
        if (!message->hasType()) continue;
        ++messages;
        EXPECT_EQ(message->type().Value, Ecs::DeferredMessage::EDeferredMessageType::DailyReward);
        EXPECT_TRUE(message->windowType().Value.Is<Ui::DailyRewardWindow>());
        EXPECT_FALSE(message->boolean().Value);
        EXPECT_TRUE(message->isSelfSufficient());
        // The message is marked as single, in line with the count below: the second press must not
        // add another one.
        EXPECT_TRUE(message->isSingle());
    }
    EXPECT_EQ(messages, 1);
}

// Three providers that need little from the context share one test, each checked for listing and
// for what its press leaves behind.
TEST_F(Providers, TheCrateSpinsItsLootBoxTheGiftOpensFromTheShopAndTheEmptyCellDoesNothing) {
    FakeGift gift;
    Store::DailyOpenProvider crate{{opener}};
    Store::PurchaseGiftOpenProvider purchaseGift{{gift, opener}};
    Store::EmptyButtonOpenProvider empty;
    const auto& any = Product("Pack.Plain");
    const auto crateEntry = Entry("Pack.Plain", EProductCategory::Daily);
    EXPECT_TRUE(crate.IsAvailable(crateEntry, any));
    crate.OnClick(crateEntry, any);
    Ui::SpinnerRewardWindow spinner;
    opener.HandOnlyTo(spinner);
    ASSERT_TRUE(spinner.Opened.has_value());
    EXPECT_EQ(spinner.Opened->ProductId.Value(), "Pack.Plain");
    // The loot box has an id of its own that does not come from the entry, while the product id is
    // passed through from it.
    EXPECT_EQ(spinner.Opened->LootBoxId.Value(), "Advertise.LootBox.1");

    const auto giftEntry = Entry("Product.PurchaseGift", EProductCategory::PurchaseGift);
    EXPECT_FALSE(purchaseGift.IsAvailable(giftEntry, any));
    gift.available = true;
    EXPECT_TRUE(purchaseGift.IsAvailable(giftEntry, any));
    // The crate's request is still in the list and would break the count of one below.
    opener.requests.clear();
    purchaseGift.OnClick(giftEntry, any);
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_TRUE(opener.requests.front().type.Is<Ui::PurchaseGift::PurchaseGiftWindow>());
    OpenedFrom from;
    // The gift window's argument is a plain text saying where it was opened from, so a small
    // window that accepts a string can receive it in place of the real one.
    opener.requests.front().argument.HandTo(from);
    EXPECT_EQ(from.opened, "Shop");

    opener.requests.clear();
    const auto emptyEntry = Entry("EmptyDeal", EProductCategory::Empty);
    // The empty cell counts as available so that it takes its place in the list; its press must
    // neither open a window nor buy.
    EXPECT_TRUE(empty.IsAvailable(emptyEntry, any));
    empty.OnClick(emptyEntry, any);
    EXPECT_TRUE(opener.requests.empty());
    EXPECT_TRUE(store.bought.empty());
}

} // namespace
