// The purchase gift: granted once by the first paid purchase that succeeds, its reward window
// waiting for the HUD, the shop or the map, and the models of its window.

#include "economy/store/subscriptions/PurchaseGift.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/purchase/IBuyNotificator.h"
#include "economy/store/subscriptions/CloseButtonAnimationBehaviour.h"
#include "economy/store/subscriptions/PurchaseGiftItems.h"
#include "economy/store/subscriptions/PurchaseGiftPanel.h"
#include "economy/store/subscriptions/PurchaseGiftWindow.h"
#include "economy/store/subscriptions/SubscriptionDeferredHandlers.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/ILocalization.h"
#include "services/settings/GameSettings.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/keys/EUiType.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/icons/IIconDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Trade::EPurchaseResult;
using Trade::ProductId;
using Strings = std::vector<std::string>;

// The packs put in the paid databases carry this free price too, so in these tests a product
// counts as paid by being in that database and not by its price.
TradeImplementation::ProductPtr Free(const std::string& id, std::vector<Trade::ItemRecord> items = {}) {
    return std::make_shared<Trade::Product>(ProductId(id), std::make_shared<Trade::FreePrice>(),
                                            Trade::Outcome(std::move(items)), Trade::Discount());
}

// Keeps each purchase's callback for the test to answer.
class HeldPurchaser final : public TradeImplementation::IProductPurchaser {
public:
    // The purchase stays open until Answer is called, which lets a test slip another purchase in
    // between the request and its result.
    void Buy(const ProductId& id, TradeImplementation::PurchaseResultEvent callback) override {
        bought.push_back(id.Value());
        callbacks.push_back(std::move(callback));
    }
    // The amount is dropped: a purchase of any quantity leaves one entry in bought.
    void Buy(const ProductId& id, std::int32_t, TradeImplementation::PurchaseResultEvent callback) override {
        Buy(id, std::move(callback));
    }
    // Answers the oldest open purchase. There must be one, since front on an empty vector is
    // undefined. The product handed over is the gift whatever id was bought.
    void Answer(EPurchaseResult result) {
        const auto product = Free("Product.PurchaseGift");
        // The callback is moved out and its slot erased before it runs. A callback that bought
        // something again would append to the vector, which could otherwise move the very function
        // being run.
        auto callback = std::move(callbacks.front());
        callbacks.erase(callbacks.begin());
        callback(*product, result);
    }
    Strings bought;
    std::vector<TradeImplementation::PurchaseResultEvent> callbacks;
};

// Only IsWait matters to the tests, which flip the flag to hold the reward window back; the other
// calls are ignored.
struct WaitingNotice final : TradeImplementation::IBuyNotificator {
    bool IsWait() const override { return waiting; }
    void SetMessage(const std::string&, TradeImplementation::EBuyTargetStorage) override {}
    void SetRequest(const ProductId&) override {}
    void Clear() override {}
    bool waiting = false;
};

// Notes which way the shop was opened and calls no callback. Both Open overloads leave the same
// text, while the queued ones differ: a category whose value is 1 is noted as "Queued 1".
struct RecordingShop final : Ui::IShopOpener {
    void Open(Callback, Trade::EProductCategory) override { calls.emplace_back("Open"); }
    void OpenQueued(Callback, Trade::EProductCategory category) override {
        calls.push_back("Queued " + std::to_string(static_cast<int>(category)));
    }
    void Open(Callback, const ProductId&, Tarvesk::Windows::EOpenWindowType) override { calls.emplace_back("Open"); }
    void OpenQueued(Callback, const ProductId&, Tarvesk::Windows::EOpenWindowType) override {
        calls.emplace_back("Queued product");
    }
    void Back() override { calls.emplace_back("Back"); }
    Strings calls;
};

// One platform row with the switch set and the rest at its defaults.
GameSettings::MiscellaneousSettings Settings(bool showGift) {
    GameSettings::MiscellaneousSettings::PlatformSpecific row;
    row.IsShowPurchaseGift = showGift;
    return GameSettings::MiscellaneousSettings({row});
}

// The gift's services over a paid pack, a coins pack, an advert pack and the free gift.
class Gift {
public:
    // The listener is a member, so it is built before this body fills the databases. Its
    // constructor refuses a paid gift product, and here that check meets an empty paid database;
    // APaidGiftProductIsRefused fills one first to trip it.
    explicit Gift(bool showGift = true) : settings(Settings(showGift)) {
        // These two ids are what the listener can find as paid. Other ids the tests buy, such as
        // Pack.Coins.Advertise, are in neither database.
        paid.Add(ProductId("Pack.Coins.Small"), Free("Pack.Coins.Small"));
        paid.Add(ProductId("Product.Subscription.Default"), Free("Product.Subscription.Default"));
        // The gift goes into the ordinary products and stays out of the paid ones. Its 300 coins
        // are the quantity the panel model test reads back.
        products.Add(Trade::ProductIdKeys::PurchaseGift,
                     Free("Product.PurchaseGift",
                          {{Trade::TradeItemId("Currency.Coins"), Trade::ETradeItemType::Currency, "", 300}}));
    }

    // The current window's element, as the window stack leaves it: the only active window element.
    void Show(const std::string& window) {
        // Earlier windows are switched off and not destroyed: after showing "Root.Inventory" and
        // then "Root.OnlyShop" the context holds two window elements, the second one active.
        for (DuderoEntity* element : windows) element->isActive(false);
        DuderoEntity& element = *ui.CreateEntity();
        element.AddName(window);
        element.AddUiType(::Ecs::Duderos::EUiType::Window);
        // Activated after the name and type are set, so nothing that looks for the active window
        // meets a half-made element.
        element.isActive(true);
        windows.push_back(&element);
    }

    // Time moves before the scheduler runs, so a resumed task sees the new frame's time. Each
    // frame is a thirtieth of a second, which makes Frames(3) a tenth of a second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            time.BeginFrame(1.0 / 30.0);
            scheduler.Update();
        }
    }

    // Adds one for each noted call that mentions the reward window. The opener is shared with the
    // panel model, so its other calls, such as "Back", must not be counted.
    std::size_t Opened() const {
        std::size_t count = 0;
        for (const std::string& call : opener.calls) count += call.find("PurchaseGiftWindow") != std::string::npos;
        return count;
    }

    // Declaration order is construction order here: the services come first, then the gift and the
    // models built over them, and the listener last. On destruction the listener therefore goes
    // first, while everything it refers to is still alive.
    Support::Analytics::EntryStatistics statistics;
    GameSettings::MiscellaneousSettings settings;
    TradeImplementation::PaidProductsDatabase paid;
    TradeImplementation::ProductDatabase products;
    HeldPurchaser purchaser;
    DuderoContext ui;
    WaitingNotice notice;
    PopupTests::NotingOpener opener;
    RecordingShop shop;
    Platform::Engine::EngineTime time;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    // The elements belong to the ui context; these pointers serve to switch them off when another
    // window is shown.
    std::vector<DuderoEntity*> windows;

    Ui::PurchaseGift::PurchaseGift gift{statistics, settings};
    Ui::PurchaseGift::PurchaseGiftModel model{gift};
    Ui::PurchaseGift::PurchaseGiftPanelPresenter presenter;
    Ui::PurchaseGift::PurchaseGiftPanelModel panel{presenter, model, products, opener, shop};
    // Takes the paid database while it is still empty, so a product has to be looked up when its
    // purchase arrives and not in the listener's constructor.
    Ui::PurchaseGift::PurchaseGiftListener listener{{gift, model, paid, purchaser, ui, notice, opener, scheduler}};
};

// Three paid purchases succeed and one gift is bought. The second arrives while the gift's own
// purchase is still open, the third after it has been answered, so both guards against a repeated
// grant are exercised.
TEST(PurchaseGiftTest, APaidSuccessGrantsTheGiftOnce) {
    Gift world;
    world.Show("Root.Hud");
    // The HUD is already the active window, so nothing delays the reward window counted at the
    // end.
    ASSERT_TRUE(world.gift.IsAvailable());
    world.listener.OnPurchase(ProductId("Pack.Coins.Small"), EPurchaseResult::Success);
    EXPECT_EQ(world.purchaser.bought, Strings{"Product.PurchaseGift"});
    EXPECT_TRUE(world.gift.IsPurchaseDone());
    // A second paid purchase before the gift's own answered buys nothing more.
    world.listener.OnPurchase(ProductId("Product.Subscription.Default"), EPurchaseResult::Success);
    EXPECT_EQ(world.purchaser.bought.size(), 1u);
    // Taken whatever its purchase answers.
    world.purchaser.Answer(EPurchaseResult::Failure);
    EXPECT_FALSE(world.gift.IsAvailable());
    world.listener.OnPurchase(ProductId("Pack.Coins.Small"), EPurchaseResult::Success);
    EXPECT_EQ(world.purchaser.bought.size(), 1u);
    // The counter stands at 1 after three paid successes: it marks the gift as claimed and does
    // not count purchases.
    EXPECT_EQ(world.statistics.GetEntry("PurchaseDone").Count, 1);
    // The listener opens the window from a scheduled wait, so frames have to pass before it can be
    // counted. It opens although the gift's purchase answered Failure.
    world.Frames(3);
    EXPECT_EQ(world.Opened(), 1u);
}

TEST(PurchaseGiftTest, CurrencyAdvertFreeAndFailedPurchasesAndASwitchedOffGiftGrantNothing) {
    struct Row {
        const char* name;
        const char* product;
        EPurchaseResult result;
        bool showGift;
    };
    for (const Row& row :
         std::vector<Row>{{"coins", "Product.Energy.Refill", EPurchaseResult::Success, true},
                          {"an advert", "Pack.Coins.Advertise", EPurchaseResult::Success, true},
                          {"the free gift", "Product.PurchaseGift", EPurchaseResult::Success, true},
                          {"a failed payment", "Pack.Coins.Small", EPurchaseResult::Failure, true},
                          {"the gift switched off", "Pack.Coins.Small", EPurchaseResult::Success, false}}) {
        SCOPED_TRACE(row.name);
        // A new world for each row: a gift claimed by one row would stay claimed and hide a wrong
        // grant in the rows after it.
        Gift world(row.showGift);
        world.Show("Root.Hud");
        world.listener.OnPurchase(ProductId(row.product), row.result);
        EXPECT_TRUE(world.purchaser.bought.empty());
        EXPECT_FALSE(world.gift.IsPurchaseDone());
        // The HUD is active, so a window scheduled by mistake would open within these frames and
        // be caught.
        world.Frames(3);
        EXPECT_EQ(world.Opened(), 0u);
    }
}

// The window needs both an accepted current window and no pending notice. Inventory with a notice
// gives 0, the shop with the notice still pending gives 0, and the shop without it gives 1.
TEST(PurchaseGiftTest, TheRewardWindowWaitsBehindAnotherWindowAndAPendingNotice) {
    Gift world;
    world.Show("Root.Inventory");
    world.notice.waiting = true;
    world.listener.OnPurchase(ProductId("Pack.Coins.Small"), EPurchaseResult::Success);
    world.Frames(5);
    EXPECT_EQ(world.Opened(), 0u);
    // The shop is a window the reward may open over, so from here on the notice alone holds it
    // back.
    world.Show("Root.OnlyShop");
    world.Frames(5);
    EXPECT_EQ(world.Opened(), 0u);
    world.notice.waiting = false;
    world.Frames(2);
    EXPECT_EQ(world.Opened(), 1u);
    // The wait ends once it has opened the window; more frames under the same conditions must not
    // open a second one.
    world.Frames(5);
    EXPECT_EQ(world.Opened(), 1u);
}

// No window is shown when the purchase succeeds, so the wait is still running when the listener is
// disposed. Showing the HUD afterwards would have satisfied it, and the count of 0 shows that it
// was stopped.
TEST(PurchaseGiftTest, AWaitStillRunningEndsWithTheListener) {
    Gift world;
    world.listener.OnPurchase(ProductId("Pack.Coins.Small"), EPurchaseResult::Success);
    world.Frames(2);
    world.listener.Dispose();
    world.Show("Root.Hud");
    world.Frames(3);
    EXPECT_EQ(world.Opened(), 0u);
}

// As a paid product the gift would itself count as a purchase that earns the gift, so the
// listener's constructor throws when the paid database has it.
TEST(PurchaseGiftTest, APaidGiftProductIsRefused) {
    Gift world;
    // This database replaces the world's own for the second listener; the other services are the
    // world's.
    TradeImplementation::PaidProductsDatabase paid;
    paid.Add(Trade::ProductIdKeys::PurchaseGift, Free("Product.PurchaseGift"));
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    EXPECT_THROW((Ui::PurchaseGift::PurchaseGiftListener{{world.gift, world.model, paid, world.purchaser, world.ui,
                                                          world.notice, world.opener, world.scheduler}}),
                 Platform::Exception);
}

// The window may be shown while its count is below five: four increments leave CanShowWindow true
// and the fifth turns it false. The first-show flag is separate and unaffected by that count.
TEST(PurchaseGiftTest, TheCountersReadAsTheirFlags) {
    Gift world;
    EXPECT_TRUE(world.gift.CanShowWindow());
    for (int i = 0; i < 4; ++i) world.gift.IncrementShowCount();
    EXPECT_TRUE(world.gift.CanShowWindow());
    world.gift.IncrementShowCount();
    EXPECT_FALSE(world.gift.CanShowWindow());
    EXPECT_FALSE(world.gift.IsFirstTimeShowed());
    // Set twice on purpose: the model raises the counter the first time and leaves it at 1 the
    // second.
    world.model.SetFirstTimeShowed();
    world.model.SetFirstTimeShowed();
    EXPECT_EQ(world.statistics.GetEntry("PurchaseGiftFirstTimeShow").Count, 1);
    EXPECT_TRUE(world.gift.IsFirstTimeShowed());
}

TEST(PurchaseGiftPanelModelTest, ShowsTheGiftsRowsAndRoutesItsButtons) {
    Gift world;
    std::vector<bool> done;
    // Collects the values with their repeats. OnShow publishes the flag even when it has not
    // changed, so two calls give two entries of false.
    world.presenter.IsPurchaseDoneChanged.Subscribe([&done](bool value) { done.push_back(value); });
    world.panel.OnShow();
    world.panel.OnShow();
    EXPECT_EQ(done, (std::vector<bool>{false, false}));
    // The second OnShow must not add the rows again, so one product record still makes one item.
    ASSERT_EQ(world.presenter.Items().size(), 1u);
    EXPECT_EQ(world.presenter.Items()[0].Quantity, 300);

    // The store button both leaves the gift's window and queues the shop on the category with
    // value 1. The two calls go to separate logs, so their order is not checked here.
    world.panel.OnStore();
    EXPECT_EQ(world.opener.calls, Strings{"Back"});
    EXPECT_EQ(world.shop.calls, Strings{"Queued 1"});
    // The product set on the presenter decides where the reward button leads: "Back" after a coins
    // pack, "Root" after the subscription. With the store button's "Back" before them and the
    // close button's after, the log reads Back, Back, Root, Back.
    world.presenter.Purchase(ProductId("Pack.Coins.Small"));
    world.panel.OnGetReward();
    world.presenter.Purchase(ProductId("Product.Subscription.Default"));
    world.panel.OnGetReward();
    world.panel.OnClose();
    EXPECT_EQ(world.opener.calls, (Strings{"Back", "Back", "Root", "Back"}));
}

// Accepting and applying are separate checks. The subscription's handler accepts a message that
// has no data yet, but Apply throws on it, and once the data is added Apply opens the window.
TEST(SubscriptionDeferredHandlersTest, TheGiftsHandlerNeverTakesAMessageAndTheSubscriptionsAlwaysDoes) {
    PopupTests::NotingOpener opener;
    DeferredMessageContext deferred;
    deferred.InitializeEntityIndices();
    DeferredMessageEntity& message = *deferred.CreateEntity();
    message.AddId(InstanceId(1));
    Ecs::DeferredMessage::PurchaseGiftDeferredMessageHandler gift(opener);
    Ecs::DeferredMessage::SubscriptionDeferredMessageHandler subscription(opener);
    EXPECT_FALSE(gift.Accept(message));
    EXPECT_TRUE(subscription.Accept(message));
    EXPECT_THROW(subscription.Apply(message), Platform::Exception);
    // Names the subscription and its sheet 1, and leaves the callback empty.
    message.AddSubscriptionData("Subscription.Default", 1, nullptr);
    subscription.Apply(message);
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_NE(opener.calls[0].find("SubscriptionWindow with argument"), std::string::npos) << opener.calls[0];
}

} // namespace

namespace {

// Answers any id with a sprite of that name, so the name of a drawn sprite tells which id the
// drawing code looked up.
class GiftIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId& id) const override { return Find(id.Value()); }
    Ui::IconSprite Find(const ::Trade::TradeItemId& id) const override { return Find(id.Value()); }
    // A new sprite for each call, so tests have to compare names and not pointers.
    Ui::IconSprite Find(const std::string& name) const override {
        return std::make_shared<Platform::Ui::Sprite>(name, 8.0f, 8.0f);
    }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return true; }
    bool Has(const ::Trade::TradeItemId&) const override { return true; }
    bool Has(const std::string&) const override { return true; }
};

// "Knife" is an item of the type "Weapon.Knife"; nothing else is.
class GiftItems final : public Zelk::Storekeeper::IItemsDatabase {
public:
    GiftItems() {
        Zelk::Storekeeper::Item knife;
        knife.Id = Zelk::Storekeeper::ItemId("Knife");
        knife.TypeId = Zelk::Storekeeper::ItemId("Weapon.Knife");
        items.push_back(knife);
    }
    // Gives the knife for any id, even an unknown one, so a caller that skips Has would draw coins
    // as a knife and fail the row tests.
    const Zelk::Storekeeper::Item& Get(const Zelk::Storekeeper::ItemId&) const override { return items[0]; }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return items; }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override { return id.Value() == "Knife"; }
    std::vector<Zelk::Storekeeper::Item> items;
};

// Every key is its own text, untranslated, but the knife's.
class GiftTexts final : public Zelk::Localization::ILocalization {
public:
    // A missing text still carries its key, so code that ignored the difference would put the key
    // itself on the label.
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        if (key == "Weapon.Knife.Name") return Zelk::Localization::LocalizedText::Stored(knife);
        return Zelk::Localization::LocalizedText::Missing(std::string(key));
    }
    // Joined with a dot: the domain "Weapon.Knife" and the key "Name" come to the one stored text.
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    std::optional<std::string> knife = std::string("Knife");
};

// Three row widgets made by hand, drawn into by the code under test and read back as text by
// Drawn.
class GiftRows : public ::testing::Test {
protected:
    GiftRows() {
        for (int i = 0; i < 3; ++i) {
            Platform::Engine::SceneObject& row = engine.host.CreateObject("Item" + std::to_string(i));
            auto& widget = row.AddBehaviour<Ui::PurchaseGift::PurchaseGiftItemBehaviour>();
            widget.Picture = Platform::Ui::TemplateParts::RefTo(
                Platform::Ui::TemplateParts::Child(row, "Picture").AddBehaviour<Platform::Ui::Image>());
            widget.Quantity = Platform::Ui::TemplateParts::RefTo(
                Platform::Ui::TemplateParts::Child(row, "Quantity").AddBehaviour<Platform::Ui::Label>());
            auto& name = Platform::Ui::TemplateParts::Child(row, "Name").AddBehaviour<Platform::Ui::Label>();
            // The label has a text before anything is drawn, so a test can tell a name that was
            // left alone from one that was replaced.
            name.Text("Coins");
            widget.Name = Platform::Ui::TemplateParts::RefTo(name);
            widgets.push_back(Platform::Ui::TemplateParts::RefTo(widget));
        }
    }

    // The type is Currency for a knife as well, so what makes a row draw as an item is its id
    // being in the items database and not its type.
    static Trade::ItemRecord Row(const std::string& id, std::int32_t quantity) {
        return {Trade::TradeItemId(id), Trade::ETradeItemType::Currency, "", quantity};
    }

    // Each widget as "picture name xQuantity", "picture name" at 1, "hidden" when off.
    Strings Drawn() const {
        Strings seen;
        for (const auto& ref : widgets) {
            const auto& widget = *ref.Get();
            // A hidden widget is reported before its picture is read, since one that was never
            // drawn into may have no sprite to follow.
            if (!widget.Owner().ActiveSelf()) {
                seen.emplace_back("hidden");
                continue;
            }
            std::string text = widget.Picture.Get()->GetSprite()->Name() + " " + widget.Name.Get()->Text();
            // The quantity counts as drawn when its label's object is active, whatever text the
            // label still holds.
            if (widget.Quantity.Get()->Owner().ActiveSelf()) text += " x" + widget.Quantity.Get()->Text();
            seen.push_back(text);
        }
        return seen;
    }

    Support::Engine::HeadlessEngine engine{0.5};
    GiftIcons icons;
    GiftItems items;
    GiftTexts texts;
    std::vector<Platform::Engine::Ref<Ui::PurchaseGift::PurchaseGiftItemBehaviour>> widgets;
};

// Two rows meet three widgets, so the third is hidden. Coins are not an item and have no stored
// name: the sprite goes by the row's id and the label keeps "Coins". The knife goes by its type,
// "Weapon.Knife", and its quantity of 1 is not shown.
TEST_F(GiftRows, RowsTakeTheWidgetsInOrderAndTheUntranslatedCoinsNameLeavesTheLabel) {
    Ui::PurchaseGift::DrawPurchaseGiftItems({items, icons, texts}, {Row("Currency.Coins", 300), Row("Knife", 1)},
                                            widgets, "Product.PurchaseGift");
    EXPECT_EQ(Drawn(), (Strings{"Currency.Coins Coins x300", "Weapon.Knife Knife", "hidden"}));
}

// Four rows meet three widgets. The first three are drawn in order and the coins row is dropped.
TEST_F(GiftRows, RowsBeyondTheWidgetsAreLeftOutWithOneErrorNamingTheProduct) {
    // Has to exist before the draw, so that the error logged there is captured.
    Platform::LogCapture capture;
    Ui::PurchaseGift::DrawPurchaseGiftItems(
        {items, icons, texts}, {Row("Knife", 2), Row("Knife", 3), Row("Knife", 4), Row("Currency.Coins", 5)}, widgets,
        "Product.PurchaseGift");
    EXPECT_EQ(Drawn(), (Strings{"Weapon.Knife Knife x2", "Weapon.Knife Knife x3", "Weapon.Knife Knife x4"}));
    int errors = 0;
    for (const auto& line : capture.Lines()) {
        // Lines of other levels are passed over; exactly one error is allowed however many rows
        // are left out.
        if (line.level != Platform::ELogLevel::Error) continue;
        ++errors;
        EXPECT_NE(line.text.find("Product.PurchaseGift"), std::string::npos) << line.text;
    }
    EXPECT_EQ(errors, 1);
}

} // namespace

namespace {

// The panel as the gift's window builds it: each button has an element of its own under the
// panel's, on the button's object, so a finger aimed at it by name presses that button.
TEST(PurchaseGiftPanelElementsTest, EachButtonHasItsElementAndAPressOnItReachesThePanel) {
    // The reward form shows only the get-reward button, the offer form only the other two; a
    // hidden button takes no press.
    const struct {
        const char* button;
        bool purchaseDone;
        // The exact calls expected from the click in the opener's log and, below, in the shop's.
        // Two empty lists mean the press was not taken.
        Strings windows;
        Strings shop;
    } rows[] = {
        {"GetRewardButton", true, {"Back"}, {}},
        {"GetRewardButton", false, {}, {}},
        {"CloseButton", false, {"Back"}, {}},
        {"CloseButton", true, {}, {}},
        {"InStoreButton", false, {"Back"}, {"Queued 1"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.button) + (row.purchaseDone ? " after the purchase" : " before it"));
        Gift world;
        // Raised before the panel is loaded and shown, so Show already finds the flag that selects
        // the reward form.
        if (row.purchaseDone) world.gift.IncrementPurchaseDone();
        GiftIcons icons;
        GiftItems items;
        GiftTexts texts;
        Support::Windows::PanelScene scene;
        // The panel's template has to be registered before LoadPanel asks for it, and the
        // instances below bound before the container resolves the panel.
        Ui::PurchaseGift::RegisterPurchaseGiftPanel(scene.engine.assets, scene.tweens, scene.scheduler);
        scene.container.BindInstance(world.presenter);
        scene.container.BindInstance(world.panel);
        scene.container.BindInstance<Zelk::Storekeeper::IItemsDatabase>(items);
        scene.container.BindInstance<Ui::IIconDatabase>(icons);
        scene.container.BindInstance<Zelk::Localization::ILocalization>(texts);
        scene.BindPanel<Ui::PurchaseGift::PurchaseGiftPanel>(std::string(Ui::PurchaseGift::PurchaseGiftPanelAddress));
        auto& panel = scene.container.Resolve<Ui::PurchaseGift::PurchaseGiftPanel>();
        scene.Run(panel.LoadPanel());
        // The panel's elements hang under this window, so it must exist before BuildHierarchy. Its
        // name becomes part of the path looked up below, as in
        // "Root.PurchaseGift.Panel.CloseButton".
        DuderoEntity* window = Ecs::Duderos::DuderoContextExtensions::Create(
            scene.dudero, *scene.dudero.uiRootEntity(), "PurchaseGift", Ecs::Duderos::EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        window->isActive(true);
        panel.BuildHierarchy(scene.dudero, window);
        // A coins pack and not the subscription, so the reward button is expected to lead "Back"
        // and not to "Root".
        world.presenter.Purchase(ProductId("Pack.Coins.Small"));
        scene.Run(panel.Show());

        DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.PurchaseGift.Panel." +
                                                                                              std::string(row.button));
        ASSERT_NE(element, nullptr);
        // Expected in each row, also where the form hides the button: the element stays active and
        // it is the press that has no effect.
        EXPECT_TRUE(element->isActive());
        ASSERT_TRUE(element->hasRectTransform());
        // The button is reached through the element's own rectangle, which proves that both sit on
        // the same object.
        auto* button = element->rectTransform().Reference.Get()->Owner().GetBehaviour<Platform::Ui::Button>();
        ASSERT_NE(button, nullptr);
        // Drops whatever loading and showing the panel noted, so what is left comes from the
        // click.
        world.opener.calls.clear();
        button->Click();
        EXPECT_EQ(world.opener.calls, row.windows);
        EXPECT_EQ(world.shop.calls, row.shop);
        // A second build keeps the one element of each button.
        panel.BuildHierarchy(scene.dudero, window);
        // Counts over the whole context by full name, so a duplicate is found wherever it was
        // attached. The name is read after hasName, since not each element need have one.
        std::size_t named = 0;
        for (DuderoEntity* each : scene.dudero.GetEntities())
            named += each->hasName() && each->name().Value == element->name().Value;
        EXPECT_EQ(named, 1u);
    }
}

// The fade belongs to being enabled: the alpha drops to 0 at once, before a frame has run, and
// then climbs to 1 over the frames.
TEST(CloseButtonAnimationTest, TheButtonFadesInOverItsDurationOfRealTimeAndTheDurationIsNeverBelowATenth) {
    Support::Engine::HeadlessEngine engine{0.05};
    Platform::Engine::SceneObject& button = engine.host.CreateObject("CloseButton");
    auto& group = button.AddBehaviour<Platform::Ui::CanvasGroup>();
    // Switched off before the fade is added, so the fade starts at SetActive below, when its group
    // and duration are already set.
    button.SetActive(false);
    auto& fade = button.AddBehaviour<Ui::Subscriptions::CloseButtonAnimationBehaviour>(engine.loop);
    fade.Group = Platform::Ui::TemplateParts::RefTo(group);
    // A duration of 0.01 is raised to the lower limit of 0.1, while 0.2 is above it and is kept.
    fade.Duration(0.01f);
    EXPECT_FLOAT_EQ(fade.Duration(), 0.1f);
    fade.Duration(0.2f);
    button.SetActive(true);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    // Two frames must leave the fade part of the way; the ten that follow must bring it to its end
    // and hold it at exactly 1.
    engine.loop.RunFrame();
    engine.loop.RunFrame();
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    for (int i = 0; i < 10; ++i) engine.loop.RunFrame();
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    // Enabled again, it starts over.
    button.SetActive(false);
    button.SetActive(true);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
}

} // namespace
