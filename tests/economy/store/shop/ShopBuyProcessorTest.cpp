// A shop deal that buys: the two seconds of real time in which taps are lost, what each purchase
// result leads to (the lacking-coins popup, nothing, the notice and the completed timed offer), and
// the end of all of it with the scene.

#include "economy/store/shop/ShopBuyProcessor.h"
#include "economy/offers/keys/EOfferState.h"
#include "economy/offers/keys/EOfferType.h"
#include "economy/store/Outcome.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/purchase/IBuyNotificator.h"
#include "economy/store/shop/RegularOfferOpenProvider.h"
#include "ecs/Contexts.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/keys/PopupData.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/icons/IIconDatabase.h"

#include <gtest/gtest.h>

#include <memory>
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
namespace Popup = Ui::Popup;

// Answers every purchase at once with the result set, or keeps the callback when told to wait.
struct AnsweringStore final : Trade::IStore {
    // Affordability is never what stops a purchase here; a lack of coins is played only through
    // the result set.
    bool IsAffordable(const ProductId&) override { return true; }
    // The id is recorded before any answer, so bought shows which taps reached the store, and a
    // tap lost to the pause leaves no entry. Without wait the callback runs inside this call, so
    // tests can look at notices and popups as soon as the tap returns.
    void Buy(const ProductId& id, Trade::PurchaseCallback callback) override {
        bought.push_back(id.Value());
        // While waiting, result is not used: the test calls the kept callback itself, later, with
        // the result it wants.
        if (wait) {
            kept = std::move(callback);
            return;
        }
        callback(id, result);
    }
    // The quantity is dropped, so one call adds one entry to bought whatever the amount.
    void Buy(const ProductId& id, std::int32_t, Trade::PurchaseCallback callback) override {
        Buy(id, std::move(callback));
    }

    EPurchaseResult result = EPurchaseResult::Success;
    bool wait = false;
    // Holds the latest callback only; a second waiting purchase would replace the first.
    Trade::PurchaseCallback kept;
    Strings bought;
};

// Requests and clears share one list, so a comparison covers their order as well as their number.
// SetMessage is not recorded.
struct NotingNotice final : TradeImplementation::IBuyNotificator {
    bool IsWait() const override { return false; }
    void SetMessage(const std::string&, TradeImplementation::EBuyTargetStorage) override {}
    void SetRequest(const ProductId& product) override { calls.push_back("request " + product.Value()); }
    void Clear() override { calls.push_back("clear"); }
    Strings calls;
};

struct NotingShop final : Ui::IShopOpener {
    void Open(Callback callback, EProductCategory category) override {
        // The prefix appears only for a non-empty callback, so an expected "open Coins" also
        // states that none was passed.
        calls.push_back(std::string(callback ? "callback " : "") + "open " + Trade::ToString(category));
    }
    // The other ways to open the shop leave words of their own, so comparing the whole list rules
    // them out too.
    void OpenQueued(Callback, EProductCategory) override { calls.push_back("queued"); }
    void Open(Callback, const ProductId&, Tarvesk::Windows::EOpenWindowType) override { calls.push_back("product"); }
    void OpenQueued(Callback, const ProductId&, Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("queued product");
    }
    void Back() override { calls.push_back("back"); }
    Strings calls;
};

// Knows the icons named.
struct NamedIcons final : Ui::IIconDatabase {
    // No sprite is ever handed out: what a test controls is the answer of Has, which all three
    // overloads take from the same set of names.
    Ui::IconSprite Find(const Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string&) const override { return nullptr; }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override { return names.contains(id.Value()); }
    bool Has(const Trade::TradeItemId& id) const override { return names.contains(id.Value()); }
    bool Has(const std::string& name) const override { return names.contains(name); }
    std::set<std::string> names;
};

// The prefix keeps a key apart from a plain value with the same characters, as in
// "key:Ui.Share.NoCoins".
std::string Text(const Ui::Windows::PopupText& text) { return (text.IsValue ? "value:" : "key:") + text.Text; }

// One line per block.
Strings Describe(const Popup::PopupData& data) {
    Strings lines;
    for (const std::shared_ptr<Popup::IPopupBlock>& block : data.Blocks) {
        if (const auto* icon = dynamic_cast<const Popup::IconPopupBlock*>(block.get())) {
            // The label is quoted so that a missing one still shows as ''. A style is written only
            // when it is Lightblue: 500 coins read "Icon Currency.Coins 500 'x' Lightblue".
            lines.push_back("Icon " + icon->IconId + " " + std::to_string(icon->Count) + " '" + icon->Label + "'" +
                            (icon->Style == Ui::Styles::ETextType::Lightblue ? " Lightblue" : ""));
        } else if (const auto* text = dynamic_cast<const Popup::TextPopupBlock*>(block.get())) {
            // The position is written as its number, so expected lines have to be built from the
            // same enum value.
            lines.push_back("Text " + std::to_string(static_cast<int>(text->Position)) + " " + Text(text->Label));
        } else if (const auto* close = dynamic_cast<const Popup::ClosePopupBlock*>(block.get())) {
            lines.push_back(std::string("Close ") + (close->ShowButton ? "shown" : "hidden"));
        } else if (dynamic_cast<const Popup::BackgroundPopupBlock*>(block.get()) != nullptr) {
            lines.push_back("Background");
        } else if (const auto* button = dynamic_cast<const Popup::ButtonPopupBlock*>(block.get())) {
            lines.push_back(Popup::ToString(button->Type()) + " " + Text(button->Label));
        } else {
            // A block of any other type still gives a line, so an addition to the popup breaks the
            // comparison instead of passing unseen.
            lines.push_back("Unexpected " + Popup::ToString(block->Type()));
        }
    }
    return lines;
}

struct Buying : testing::Test {
    // Three kinds of product: one giving 500 of an item, one giving a single item, and one giving
    // nothing. The last is left off the shelf, so it has no category to be found there.
    Buying() {
        Add("Pack.Coins", {{Trade::TradeItemId("Currency.Coins"), Trade::ETradeItemType::Currency, "Coins", 500}});
        Add("Product.Booster",
            {{Trade::TradeItemId("Booster.Defibrillator"), Trade::ETradeItemType::Booster, "Defibrillator", 1}});
        Add("Product.Empty", {});
        Shelf("Pack.Coins", EProductCategory::Coins);
        Shelf("Product.Booster", EProductCategory::Boosters);
    }

    // Every product costs 10 coins, but the price decides nothing, as the store above answers
    // without reading it.
    void Add(const std::string& id, std::vector<Trade::ItemRecord> records) {
        products.Add(ProductId(id), std::make_shared<Trade::Product>(
                                        ProductId(id),
                                        std::make_shared<Trade::CurrencyPrice>(Trade::TradeItemId("Currency.Coins"),
                                                                               Trade::ECurrencyType::Coins, 10),
                                        Trade::Outcome(std::move(records)), Trade::Discount()));
    }
    void Shelf(const std::string& id, EProductCategory category) {
        // Each entry has its own allocation, so the pointer given to the shelf stays good when the
        // vector grows.
        auto& entry = entries.emplace_back(std::make_unique<TradeImplementation::Assets::ShopShelfEntry>());
        entry->Id = ProductId(id);
        entry->Category = category;
        shelf.Add(entry->Id, entry.get());
    }
    // Offers start Available, so a test can tell a completed one by its change to Bought. Passing
    // false for current makes an offer that sells the product but must be passed over.
    OffersEntity& Offer(EOfferType type, const std::string& discountProduct, bool current = true) {
        OffersEntity& offer = *contexts.offers().CreateEntity();
        offer.AddOfferType(type);
        offer.AddDiscountProductId(ProductId(discountProduct));
        offer.AddOfferState(EOfferState::Available);
        offer.isCurrentOffer(current);
        return offer;
    }
    // Frames of real time, a thirtieth of a second each.
    void Seconds(double seconds) {
        // The small margin absorbs rounding in the repeated sum: 1.5 seconds is 45 frames, and a
        // total landing just under 1.5 must not add a 46th.
        for (double passed = 0; passed < seconds - 1e-9; passed += 1.0 / 30.0) {
            // The clock moves before the scheduler runs, so waiting tasks are checked against the
            // time of the new frame.
            time.BeginFrame(1.0 / 30.0);
            scheduler.Update();
        }
    }
    // Needs a flushed popup, and the count must be exactly one, so a test showing several clears
    // the record in between. The reference points into that record: read it before clearing.
    const Popup::PopupData& OnlyPopup() {
        EXPECT_EQ(popup.flushed.size(), 1u);
        return *popup.flushed.back().data;
    }

    ::Contexts contexts;
    ::Shared::OffersContextProvider offers{contexts};
    AnsweringStore store;
    NotingNotice notice;
    NotingShop shop;
    // Declared before the shelf, so the entries outlive the table that points to them.
    std::vector<std::unique_ptr<TradeImplementation::Assets::ShopShelfEntry>> entries;
    TradeImplementation::Assets::ShopShelfDatabase shelf;
    NamedIcons icons;
    TradeImplementation::ProductDatabase products;
    PopupTests::RecordingPopupBuilder popup;
    Platform::Engine::EngineTime time;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    // Stays last: members are built in declaration order and destroyed in reverse, so all that the
    // processor is given exists before it and outlasts it.
    Ui::Store::ShopBuyProcessor processor{{store, notice, offers, shop, shelf, icons, products, popup, scheduler}};
};

// The lost tap at 1.5 seconds must not restart the pause either: if it did, the pause would run to
// 3.5 seconds and the check at 2.5 would still find it on.
TEST_F(Buying, TapsInsideTwoSecondsOfRealTimeAreLostAndALaterOneBuysAgain) {
    processor.OnOfferPressed(ProductId("Product.Booster"));
    EXPECT_TRUE(processor.IsPaused());
    Seconds(1.5);
    processor.OnOfferPressed(ProductId("Product.Booster"));
    EXPECT_EQ(store.bought, (Strings{"Product.Booster"}));
    // 2.5 s after the first: through again.
    Seconds(1.0);
    EXPECT_FALSE(processor.IsPaused());
    processor.OnOfferPressed(ProductId("Product.Booster"));
    EXPECT_EQ(store.bought, (Strings{"Product.Booster", "Product.Booster"}));
}

TEST_F(Buying, ThePauseCountsRealTimeNotGameTime) {
    // With a scale of zero game time stands still, so a pause counted in it would never end.
    time.TimeScale(0.0f);
    processor.OnOfferPressed(ProductId("Product.Booster"));
    Seconds(2.1);
    EXPECT_FALSE(processor.IsPaused());
}

// OnBuy is called directly, which leaves out the store and the pause and tests only what follows a
// result.
TEST_F(Buying, ACoinPackClearsTheNoticeAndAnyOtherProductRequestsIt) {
    struct Case {
        const char* product;
        const char* notice;
    };
    const Case cases[] = {
        {"Pack.Coins", "clear"},
        {"Product.Booster", "request Product.Booster"},
        // Not on the shelves: counted as Other.
        {"Product.Empty", "request Product.Empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        notice.calls.clear();
        processor.OnBuy(ProductId(c.product), EPurchaseResult::Success);
        EXPECT_EQ(notice.calls, Strings{c.notice});
    }
    EXPECT_TRUE(popup.flushed.empty());
}

TEST_F(Buying, AFailureShowsAndTellsNothing) {
    store.result = EPurchaseResult::Failure;
    processor.OnOfferPressed(ProductId("Product.Booster"));
    EXPECT_TRUE(notice.calls.empty());
    EXPECT_TRUE(popup.flushed.empty());
}

// The Pet offer is created before the Set one, so a search in order of creation would pick the
// wrong offer. The third matches in type and product and differs only in not being current.
TEST_F(Buying, TheFirstCurrentOfferOfTheTypesInOrderThatSellsTheProductIsBought) {
    OffersEntity& pet = Offer(EOfferType::Pet, "Product.Booster");
    OffersEntity& set = Offer(EOfferType::Set, "Product.Booster");
    OffersEntity& oldSet = Offer(EOfferType::Set, "Product.Booster", false);
    OffersEntity& coins = Offer(EOfferType::Coins, "Pack.Coins");
    processor.OnBuy(ProductId("Product.Booster"), EPurchaseResult::Success);
    EXPECT_EQ(set.offerState().State, EOfferState::Bought);
    // Set matched first: the Pet offer of the same product is left as it was.
    EXPECT_EQ(pet.offerState().State, EOfferState::Available);
    EXPECT_EQ(oldSet.offerState().State, EOfferState::Available);

    // A coin offer is none of the types a shop purchase completes.
    processor.OnBuy(ProductId("Pack.Coins"), EPurchaseResult::Success);
    // This offer is current and sells the very product bought, so only its type can have kept it
    // Available.
    EXPECT_EQ(coins.offerState().State, EOfferState::Available);
}

TEST_F(Buying, LackingCoinsShowsThePopupWhoseBuyButtonOpensTheCoinTab) {
    store.result = EPurchaseResult::NotEnoughCurrency;
    processor.OnOfferPressed(ProductId("Pack.Coins"));
    const Popup::PopupData& data = OnlyPopup();
    EXPECT_TRUE(popup.flushed.back().showImmediate);
    EXPECT_FALSE(popup.flushed.back().isSingle);
    // No icon under the product's id: the record's; above one the count reads "x" in light blue.
    EXPECT_EQ(Describe(data),
              (Strings{"Icon Currency.Coins 500 'x' Lightblue",
                       "Text " + std::to_string(static_cast<int>(Popup::ETextBlockPosition::MiddleCenterCaption)) +
                           " key:Ui.Share.NoCoins",
                       "Text " + std::to_string(static_cast<int>(Popup::ETextBlockPosition::BottomCenter)) +
                           " key:Ui.Share.NoCoins.Description",
                       "Button key:Ui.Buttons.Buy", "Close shown", "Background"}));
    // The same pack clears the notice on success; lacking coins must leave the notice alone.
    EXPECT_TRUE(notice.calls.empty());

    // Index 3 is the button, after the icon and the two texts in the list above.
    const auto* button = dynamic_cast<const Popup::ButtonPopupBlock*>(data.Blocks.at(3).get());
    ASSERT_NE(button, nullptr);
    for (const Popup::PopupAction& action : button->Actions) action();
    EXPECT_EQ(shop.calls, Strings{"open Coins"});
}

TEST_F(Buying, AnIconOfTheProductsOwnIdAndASingleQuantityHaveNoLabel) {
    icons.names.insert("Product.Booster");
    processor.OnBuy(ProductId("Product.Booster"), EPurchaseResult::NotEnoughCurrency);
    // The product's own id wins over the record's Booster.Defibrillator once an icon is known
    // under it; the count of 1 still comes from the record.
    EXPECT_EQ(Describe(OnlyPopup()).front(), "Icon Product.Booster 1 ''");
}

TEST_F(Buying, AProductThatGivesNothingGetsThePopupWithoutItsIconAndOneError) {
    // Two ways to give nothing: the first product exists with no records, the second is not in the
    // database at all.
    for (const char* product : {"Product.Empty", "Product.Unknown"}) {
        SCOPED_TRACE(product);
        popup.flushed.clear();
        // Created anew in each round, so the count of one error applies to a single product.
        Platform::LogCapture capture;
        processor.OnBuy(ProductId(product), EPurchaseResult::NotEnoughCurrency);
        const Strings lines = Describe(OnlyPopup());
        // Five blocks are the usual six less the icon, so the popup must then open with a text.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines.front().rfind("Text", 0), 0u);
        ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_NE(capture.Lines().front().text.find(product), std::string::npos);
    }
}

TEST_F(Buying, AnotherResultIsAnArgumentErrorForResult) {
    try {
        // 7 is cast in to stand for a result the processor does not handle; it must throw rather
        // than take one of the known paths.
        processor.OnBuy(ProductId("Pack.Coins"), static_cast<EPurchaseResult>(7));
        FAIL() << "no such result";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "result");
    }
}

TEST_F(Buying, NothingResumesIntoAProcessorWhoseSceneEnded) {
    // The answer is held back so that both it and the end of the pause are still due when the
    // processor is disposed.
    store.wait = true;
    processor.OnOfferPressed(ProductId("Product.Booster"));
    processor.Dispose();
    // Dispose does not take the pause's task out of the scheduler. The task leaves when its time
    // is up, without touching the processor.
    EXPECT_EQ(scheduler.WaitingCount(), 1u);
    Seconds(2.5);
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
    // Still paused: the pause's end went with the scene, and so does a late answer.
    EXPECT_TRUE(processor.IsPaused());
    store.kept(ProductId("Product.Booster"), EPurchaseResult::Success);
    EXPECT_TRUE(notice.calls.empty());
}

TEST_F(Buying, TheRegularProviderIsTheDefaultOneAlwaysListedAndBuysTheEntry) {
    Support::Windows::RecordingWindowOpener opener;
    TradeImplementation::Assets::ProductsDatabaseAsset asset;
    Ui::Store::RegularOfferOpenProvider regular{{processor, opener, asset}};
    TradeImplementation::Assets::ShopShelfEntry entry;
    entry.Id = ProductId("Product.Booster");
    entry.Category = EProductCategory::Boosters;
    const auto product = products.Get(entry.Id);
    EXPECT_EQ(regular.Category(), EProductCategory::Default);
    EXPECT_TRUE(regular.IsAvailable(entry, *product));
    regular.OnClick(entry, *product);
    EXPECT_EQ(store.bought, Strings{"Product.Booster"});
    EXPECT_EQ(notice.calls, Strings{"request Product.Booster"});
    // A regular deal is bought straight from the click, with no window opened on the way.
    EXPECT_TRUE(opener.requests.empty());
}

} // namespace
