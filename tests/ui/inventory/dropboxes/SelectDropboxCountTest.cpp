// The stack popup of a drop box: its offers, their prices, where a bought stack goes and what a
// purchase's answer does, and its pooled offer elements.

#include "DropboxWorld.h"

#include "economy/store/DropboxAnalytics.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/IShopHelper.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/purchase/IBuyNotificator.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/analytics/AnalyticsController.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/SpriteOnAskIcons.h"
#include "support/ui/framework/popups/PricedProduct.h"
#include "ui/framework/styles/ColorExtensions.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/inventory/dropboxes/SelectDropboxCount.h"
#include "ui/inventory/dropboxes/SelectDropboxCountTemplates.h"
#include "ui/inventory/dropboxes/SelectDropboxCountWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DropboxTests {
namespace SelectDropboxCountTest {

namespace {

using TradeImplementation::EBuyTargetStorage;
using Ui::Dropboxes::SelectDropboxCountData;
using Ui::Styles::ColorExtensions;
using Strings = std::vector<std::string>;

// Hands returned elements out oldest first, so three offers given back as 0, 1, 2 come out again
// in that order. A new element is made only when none is free.
class Elements final : public Ui::Dropboxes::ISelectDropboxCountElements {
public:
    explicit Elements(DuderoContext& dudero) : _dudero(dudero) {}
    DuderoEntity* Get(std::string_view name, std::string_view panel, Platform::Engine::SceneObject*) override {
        const std::string full = std::string(panel) + "." + std::string(name);
        for (auto it = free.begin(); it != free.end(); ++it) {
            DuderoEntity* element = *it;
            // The pointer was copied out before the erase, which invalidates the iterator; the
            // return below ends the loop before it could be advanced.
            free.erase(it);
            element->ReplaceName(full);
            taken.push_back(full);
            return element;
        }
        DuderoEntity* element = _dudero.CreateEntity();
        element->ReplaceName(full);
        // Reused elements don't count here, which lets a test tell a second showing that recycles
        // from one that creates.
        ++made;
        taken.push_back(full);
        return element;
    }
    // Nothing is cleaned here, so whatever an element still carries after a return was left on it
    // by the panel model.
    void Return(DuderoEntity& element) override { free.push_back(&element); }

    std::vector<DuderoEntity*> free;
    Strings taken;
    int made = 0;

private:
    DuderoContext& _dudero;
};

// Counts the backs; the popup opens nothing.
class Opener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const ::Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) override { ++opens; }
    void OpenWindow(const ::Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {
        ++opens;
    }
    void RootWindow() override { ++opens; }
    void BackWindow() override { ++backs; }
    int opens = 0;
    int backs = 0;
};

// Holds each callback instead of calling it, so a test chooses when and how a purchase is
// answered. bought and answers grow together: the same index means the same purchase.
class Purchases final : public TradeImplementation::IProductPurchaser {
public:
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback) override {
        bought.push_back(id.Value());
        answers.push_back(std::move(callback));
    }
    void Buy(const Trade::ProductId& id, std::int32_t, TradeImplementation::PurchaseResultEvent callback) override {
        // The number in the middle is ignored; both overloads end up in the same two lists.
        Buy(id, std::move(callback));
    }
    Strings bought;
    std::vector<TradeImplementation::PurchaseResultEvent> answers;
};

// Messages and requests share one log, so a test can check their order as well as their content.
class Notices final : public TradeImplementation::IBuyNotificator {
public:
    bool IsWait() const override { return false; }
    void SetMessage(const std::string& icon, EBuyTargetStorage target) override {
        log.push_back("message " + icon + " " + TradeImplementation::ToString(target));
    }
    void SetRequest(const Trade::ProductId& product) override { log.push_back("request " + product.Value()); }
    void Clear() override {}
    Strings log;
};

class Room final : public Storekeeper::PickingUp::IGiveStrategy {
public:
    bool CanGive(InstanceId, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        asked.push_back(item.Value() + " " + std::to_string(quantity));
        return fits;
    }
    bool TryGive(InstanceId, const Zelk::Storekeeper::ItemId&, std::int32_t) override { return false; }
    bool TryGive(InstanceId, const Zelk::Storekeeper::ItemId&, std::int32_t, InstanceId&) override { return false; }
    bool fits = true;
    Strings asked;
};

class FakePrices final : public Ui::Store::IShopHelper {
public:
    const std::string& GetCaption(std::string_view, std::int32_t) override { return _caption; }
    std::int32_t GetPackLevel(const Trade::IProduct&) const override { return 0; }
    std::string GetFakePrice(const Trade::IProduct& product) const override {
        // A product without an entry gets "0", the text the panel takes as no former price, so
        // tests list only the products that matter to them.
        const auto found = fake.find(product.Id().Value());
        return found == fake.end() ? "0" : found->second;
    }
    std::map<std::string, std::string> fake;

private:
    std::string _caption;
};

// Replaces the sending methods with lines in the fixture's log, so the order of funnel steps can
// be compared as plain text. The log is held by reference and has to outlive this object.
class Funnel final : public Ui::Store::DropboxAnalytics {
public:
    Funnel(Zelk::Analytics::IAnalytics& analytics, Strings& log)
        : DropboxAnalytics(Ui::Store::DropboxAnalyticsNeeds{analytics}), _log(log) {}
    void SendShowPurchase() override { _log.push_back("show"); }
    void SendBuyStack() override { _log.push_back("stack"); }
    void BuyConfirmed(const Trade::ProductId& product) override { _log.push_back("confirmed " + product.Value()); }

private:
    Strings& _log;
};

Trade::Outcome Stack(const std::string& box, std::int32_t count) {
    return Trade::Outcome(Trade::ItemRecord{Trade::TradeItemId(box), Trade::ETradeItemType::Item, "", count});
}

class SelectDropboxCountTest : public ::testing::Test {
protected:
    SelectDropboxCountTest() {
        // Wood is Uncommon, a grade none of the three offer frames uses, so a title coloured like
        // a frame would be noticed.
        for (auto [id, grade] : {std::pair{"Dropbox.Wood", EGrade::Uncommon}, {"Dropbox.Iron", EGrade::Epic}}) {
            Zelk::Storekeeper::Item item = Support::Items::Kind(id, 1);
            item.Grade = grade;
            world.items.AddKind(item);
        }
        Sell("Dropbox.Wood", {1, 5, 10});
        Sell("Dropbox.Iron", {2, 4, 8});
        texts.texts = {{"Dropbox.Wood.Name", "Wooden chest"}, {"Dropbox.Iron.Name", "Iron chest"}};
        GameEntity* player = game.CreateEntity();
        player->isPlayer(true);
        player->AddId(InstanceId(7));
        // Set before the first Show, because the offer names are built from it.
        presenter.PanelName.Value("Root.SelectDropboxCount.SelectDropboxCountPanel");
    }

    // Creates one product per count and a settings row listing their ids: {1, 5, 10} for
    // Dropbox.Wood gives Dropbox.Wood.x1, .x5 and .x10. The order of the counts becomes the order
    // of the offers. Call it before showing the box.
    void Sell(const std::string& box, std::vector<std::int32_t> counts) {
        Ui::Dropboxes::ProductsByDropbox row{DropboxId(box), {}};
        for (std::int32_t count : counts) {
            const std::string id = box + ".x" + std::to_string(count);
            products.Add(Trade::ProductId(id),
                         std::make_shared<PopupTests::PricedProduct>(id, 10.0, Stack(box, count)));
            row.ProductIds.emplace_back(id);
        }
        world.settings.ProductsByDropbox.push_back(std::move(row));
    }

    // The box is chosen before the model initialises, since the offers depend on it. The active
    // flag matters later too: a successful purchase goes back only while the popup is active.
    void Show(const std::string& box) {
        presenter.DropboxId.Value(DropboxId(box));
        model.OnInitialize();
        presenter.IsActive.Value(true);
    }

    // The returned pointer shares ownership, so the offer's data stays readable even after the
    // model strips it from the element. The element must still carry a generic object when this is
    // called.
    static std::shared_ptr<SelectDropboxCountData> Offer(const DuderoEntity* element) {
        return element->genericObject().Value.As<SelectDropboxCountData>();
    }

    // Calls the click handlers directly, in place of a real button. An offer that isn't there
    // makes at() throw instead of passing silently.
    void Press(std::size_t offer) {
        DuderoEntity* element = presenter.Elements.at(offer);
        for (const auto& subscriber : element->onClickedSubscribers().List) subscriber(*element);
    }

    // The first argument counts purchases, not offers: after a first Press(1), the matching call
    // is Answer(0, ...). The product is looked up again by its recorded id.
    void Answer(std::size_t purchase, Trade::EPurchaseResult result) {
        purchases.answers.at(purchase)(*products.Get(Trade::ProductId(purchases.bought.at(purchase))), result);
    }

    // Comes first because the analytics clock, the element source and the model all draw on it.
    // The model is declared last, after everything it is given.
    World world;
    Strings log;
    Support::Analytics::RecordingAnalyticsProvider provider;
    Zelk::Analytics::AnalyticsController analytics{provider, world.time};
    Funnel funnel{analytics, log};
    Elements elements{world.dudero};
    Support::Ui::SpriteOnAskIcons icons;
    Opener opener;
    Purchases purchases;
    Notices notices;
    GameContext game;
    TradeImplementation::ProductDatabase products;
    Room room;
    Testing::TextTable texts;
    FakePrices prices;
    Ui::Dropboxes::SelectDropboxCountPanelPresenter presenter;
    Ui::Dropboxes::SelectDropboxCountPanelModel model{{presenter, elements, icons, opener, purchases, notices, game,
                                                       products, room, texts, world.items, world.settings, prices,
                                                       funnel}};
};

// The three offers always come in Rare, Epic and Legendary frames, whatever the box's own grade,
// which colours the title; each counts its product's first record and shows the box's icon.
TEST_F(SelectDropboxCountTest, ThreeOffersInTheirColoursUnderTheBoxsOwnTitle) {
    Show("Dropbox.Wood");
    // Exactly one entry: showing the popup reports itself once and sends nothing per offer.
    EXPECT_EQ(log, Strings{"show"});
    EXPECT_EQ(presenter.DropboxName.Value(), "Wooden chest");
    EXPECT_EQ(presenter.DropboxColor.Value(), ColorExtensions::GradeColor(EGrade::Uncommon));
    ASSERT_EQ(presenter.Elements.size(), 3u);
    const struct {
        EGrade grade;
        std::int32_t count;
        const char* product;
    } expected[] = {{EGrade::Rare, 1, "Dropbox.Wood.x1"},
                    {EGrade::Epic, 5, "Dropbox.Wood.x5"},
                    {EGrade::Legendary, 10, "Dropbox.Wood.x10"}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto offer = Offer(presenter.Elements[i]);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->Color, ColorExtensions::GradeColor(expected[i].grade));
        EXPECT_EQ(offer->Count, expected[i].count);
        EXPECT_EQ(offer->ProductId.Value(), expected[i].product);
        // The product id sits both in the offer data and in a component of the element, and the
        // two have to agree.
        EXPECT_EQ(presenter.Elements[i]->productId().Value.Value(), expected[i].product);
        EXPECT_EQ(offer->Icon, icons.Find(std::string("Dropbox.Wood")));
        EXPECT_EQ(offer->RealPrice, "price");
    }
    EXPECT_EQ(elements.taken, (Strings{"Root.SelectDropboxCount.SelectDropboxCountPanel.SelectDropboxCountWidget.0",
                                       "Root.SelectDropboxCount.SelectDropboxCountPanel.SelectDropboxCountWidget.1",
                                       "Root.SelectDropboxCount.SelectDropboxCountPanel.SelectDropboxCountWidget.2"}));
}

// A former price of "0" is none; any other text is shown beside the real one.
TEST_F(SelectDropboxCountTest, AFakePriceOfZeroIsNone) {
    // This covers both ways to have no former price: x1 is missing and falls back to "0", while
    // x10 holds "0" itself. Only x5, with "12", should show one.
    prices.fake = {{"Dropbox.Wood.x5", "12"}, {"Dropbox.Wood.x10", "0"}};
    Show("Dropbox.Wood");
    const bool shown[] = {false, true, false};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Offer(presenter.Elements[i])->HasFakePrice, shown[i]) << i;
    EXPECT_EQ(Offer(presenter.Elements[1])->FakePrice, "12");
}

// Where a stack goes is decided at the press: the inventory while the player can take it, the
// mailbox with a full inventory or without a player; only a success tells it, confirms and closes.
TEST_F(SelectDropboxCountTest, ABoughtStackGoesWhereThePlayerCanTakeIt) {
    Show("Dropbox.Wood");
    Press(1);
    EXPECT_EQ(presenter.TargetStorage.Value(), EBuyTargetStorage::Inventory);
    // The question names the box and the five it yields, not the product id Dropbox.Wood.x5.
    EXPECT_EQ(room.asked, Strings{"Dropbox.Wood 5"});
    Answer(0, Trade::EPurchaseResult::Success);
    // The message about icon and storage has to come before the request for the product.
    EXPECT_EQ(notices.log, (Strings{"message Dropbox.Wood.x5 Inventory", "request Dropbox.Wood.x5"}));
    EXPECT_EQ(log, (Strings{"show", "stack", "confirmed Dropbox.Wood.x5"}));
    EXPECT_EQ(opener.backs, 1);

    // Opener only counts the back and hides nothing, so the offers can still be pressed after the
    // first success.
    room.fits = false;
    Press(2);
    EXPECT_EQ(presenter.TargetStorage.Value(), EBuyTargetStorage::Mailbox);
    // Closed before the answer: the notice still comes, but no other window is left.
    presenter.IsActive.Value(false);
    // Index 1 is the second purchase, made by pressing offer 2. Its target was settled at the
    // press, so the notice still says Mailbox.
    Answer(1, Trade::EPurchaseResult::Success);
    EXPECT_EQ(notices.log.at(2), "message Dropbox.Wood.x10 Mailbox");
    EXPECT_EQ(opener.backs, 1);

    // There is room again, so only the missing player can explain the Mailbox below.
    room.fits = true;
    game.playerEntity()->isPlayer(false);
    Press(0);
    EXPECT_EQ(presenter.TargetStorage.Value(), EBuyTargetStorage::Mailbox);
    // The two questions come from the first two presses.
    EXPECT_EQ(room.asked.size(), 2u) << "no player: the inventory is not asked";
    EXPECT_EQ(purchases.bought, (Strings{"Dropbox.Wood.x5", "Dropbox.Wood.x10", "Dropbox.Wood.x1"}));
}

// A failed or unaffordable purchase leaves the popup open and tells nothing.
TEST_F(SelectDropboxCountTest, AFailureStaysOpen) {
    Show("Dropbox.Wood");
    for (Trade::EPurchaseResult result : {Trade::EPurchaseResult::Failure, Trade::EPurchaseResult::NotEnoughCurrency}) {
        Press(0);
        // Answers the newest purchase: index 0 in the first round, 1 in the second.
        Answer(purchases.answers.size() - 1, result);
    }
    EXPECT_TRUE(notices.log.empty());
    EXPECT_EQ(opener.backs, 0);
    // The second "stack" shows that a failure frees the popup for another try; no "confirmed"
    // follows either answer.
    EXPECT_EQ(log, (Strings{"show", "stack", "stack"}));
}

// One purchase at a time: presses before the answer buy nothing more; after it the next one buys.
TEST_F(SelectDropboxCountTest, APressBeforeTheLastAnswerBuysNothing) {
    Show("Dropbox.Wood");
    Press(0);
    Press(1);
    Press(0);
    EXPECT_EQ(purchases.bought, Strings{"Dropbox.Wood.x1"});
    // The ignored presses don't reach the funnel either: one "stack" for three presses.
    EXPECT_EQ(log, (Strings{"show", "stack"}));
    // A failure is enough to end the wait; it doesn't take a success.
    Answer(0, Trade::EPurchaseResult::Failure);
    Press(2);
    EXPECT_EQ(purchases.bought, (Strings{"Dropbox.Wood.x1", "Dropbox.Wood.x10"}));
}

// A hide returns the offers, their values and clicks gone; the next box takes the same widgets
// under the new names.
TEST_F(SelectDropboxCountTest, AnotherBoxReusesTheWidgetsUnderNewNames) {
    Show("Dropbox.Wood");
    // A copy, because Clear empties the presenter's own list and the elements still have to be
    // inspected afterwards.
    const std::vector<DuderoEntity*> first = presenter.Elements;
    model.Clear();
    EXPECT_TRUE(presenter.Elements.empty());
    for (DuderoEntity* element : first) {
        EXPECT_FALSE(element->hasGenericObject());
        EXPECT_FALSE(element->hasProductId());
        EXPECT_TRUE(element->onClickedSubscribers().List.empty());
    }
    presenter.PanelName.Value("Root.Other.SelectDropboxCountPanel");
    Show("Dropbox.Iron");
    // Still 3 after six offers in total, so the second box was served entirely from returned
    // elements.
    EXPECT_EQ(elements.made, 3);
    ASSERT_EQ(presenter.Elements.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Only membership is checked: any of the old widgets may serve any position, as long as
        // its name carries the new index.
        EXPECT_NE(std::find(first.begin(), first.end(), presenter.Elements[i]), first.end());
        EXPECT_EQ(presenter.Elements[i]->name().Value,
                  "Root.Other.SelectDropboxCountPanel.SelectDropboxCountWidget." + std::to_string(i));
    }
    EXPECT_EQ(Offer(presenter.Elements[2])->Count, 8);
    EXPECT_EQ(presenter.DropboxName.Value(), "Iron chest");
    Press(0);
    // A click handler left over from the first box would add a Dropbox.Wood purchase here.
    EXPECT_EQ(purchases.bought, Strings{"Dropbox.Iron.x2"});
}

// A box without its settings row, with fewer than three products, or with a product that gives
// nothing is refused when the popup shows, before any offer is taken.
TEST_F(SelectDropboxCountTest, ABoxThatCantBeOfferedIsRefusedAtShow) {
    Sell("Dropbox.Two", {1, 2});
    // Built without an outcome, unlike the products from Sell, so there is no record to take a
    // count from.
    products.Add(Trade::ProductId("Empty"), std::make_shared<PopupTests::PricedProduct>("Empty", 1.0));
    // The empty product stands between two good ones. With no element taken, all three must have
    // been checked before the first offer was built.
    world.settings.ProductsByDropbox.push_back(
        {DropboxId("Dropbox.Hollow"),
         {Trade::ProductId("Dropbox.Wood.x1"), Trade::ProductId("Empty"), Trade::ProductId("Dropbox.Wood.x10")}});
    const struct {
        const char* box;
        const char* message;
    } rows[] = {{"Dropbox.Unsold", "Products not found for dropboxId 'Dropbox.Unsold'!"},
                {"Dropbox.Two", "has 2 products, needs 3"},
                {"Dropbox.Hollow", "product 'Empty' gives nothing"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.box);
        Zelk::Storekeeper::Item item = Support::Items::Kind(row.box, 1);
        // The box's item exists, so the refusal can only come from its products and not from an
        // unknown item.
        world.items.AddKind(item);
        presenter.DropboxId.Value(DropboxId(row.box));
        try {
            // Called directly instead of through Show, so the exception surfaces inside this try
            // block.
            model.SetElements();
            // Reached only when nothing was thrown; it marks the test as failed and lets the
            // remaining rows run.
            ADD_FAILURE() << "offered";
        } catch (const Platform::Exception& error) {
            // Looks for part of the text, so the wording around it may change without breaking the
            // test.
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
        }
        EXPECT_TRUE(presenter.Elements.empty());
        EXPECT_TRUE(elements.taken.empty());
    }
}

// The offer widget writes its offer into its parts: "x" and the count, the frame's colour, the
// icon, both prices, and the former price's objects only with one.
TEST_F(SelectDropboxCountTest, TheWidgetShowsItsOffer) {
    Support::Engine::HeadlessEngine engine;
    engine.host.AddScene("Ui");
    Platform::Engine::SceneObject* object = &engine.host.CreateObject("Offer");
    Ui::Dropboxes::BuildSelectDropboxCountWidget(*object);
    // Searches direct children only and throws on a missing name, so a renamed part fails with its
    // name instead of through a null pointer.
    const auto part = [object](const std::string& name) -> Platform::Engine::SceneObject& {
        for (std::size_t i = 0; i < object->ChildCount(); ++i)
            if (object->Child(i).Name() == name) return object->Child(i);
        throw Platform::Exception("no part " + name, "");
    };
    auto* widget = object->GetBehaviour<Ui::Dropboxes::SelectDropboxCountWidget>();
    ASSERT_NE(widget, nullptr);
    DuderoEntity* element = world.dudero.CreateEntity();
    element->ReplaceName("Offer");
    // The same widget shows an offer with a former price and then one without, so the second round
    // proves the former price's objects are switched off again, not merely never switched on.
    for (bool former : {true, false}) {
        SCOPED_TRACE(former);
        auto data = std::make_shared<SelectDropboxCountData>();
        data->Count = 10;
        data->Color = ColorExtensions::GradeColor(EGrade::Legendary);
        data->Icon = icons.Find(std::string("Dropbox.Wood"));
        data->SetPriceData(former, "4.99", former ? "9.99" : "0");
        element->ReplaceGenericObject(Ecs::Duderos::AnyObject::Of(data));
        // The element isn't bound to the widget here, so the change is passed on by hand.
        widget->OnGenericObjectChanged(*element);
        const auto text = [&](const char* name) { return part(name).GetBehaviour<Platform::Ui::Label>()->Text(); };
        EXPECT_EQ(text("Count"), "x10");
        EXPECT_EQ(text("RealPrice"), "4.99");
        EXPECT_EQ(part("IconFrame").GetBehaviour<Platform::Ui::Image>()->GetColor(), data->Color);
        EXPECT_EQ(part("FakePrice").ActiveSelf(), former);
        EXPECT_EQ(part("FakePriceStrike").ActiveSelf(), former);
    }
    // A generic object of another type has to raise an exception rather than leave the previous
    // offer on display.
    element->ReplaceGenericObject(Ecs::Duderos::AnyObject::Of(std::make_shared<std::string>("other")));
    EXPECT_THROW(widget->OnGenericObjectChanged(*element), Platform::Exception);
}

// The window takes the box before its panel is built and hands later ones to the panel.
TEST_F(SelectDropboxCountTest, TheWindowKeepsTheBoxItOpensWith) {
    // The window needs only the presenter, so the box can be handed over with no panel model
    // involved.
    Ui::Dropboxes::SelectDropboxCountWindow window(Ui::Dropboxes::SelectDropboxCountWindowNeeds{presenter});
    EXPECT_EQ(window.Name(), "SelectDropboxCount");
    window.Open(DropboxId("Dropbox.Iron"));
    // Opening has to leave the box in two places: in the presenter, where the panel reads it, and
    // in the window's own record.
    EXPECT_EQ(presenter.DropboxId.Value().Value(), "Dropbox.Iron");
    EXPECT_EQ(window.Opened().Value(), "Dropbox.Iron");
}

} // namespace

} // namespace SelectDropboxCountTest
} // namespace DropboxTests
