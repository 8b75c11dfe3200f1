// The filler: sending records, the ready-made records as golden records over a fake formatter and
// clock, and the processor's buttons and purchase results.

#include "ui/framework/popups/filler/PopupFiller.h"
#include "core/time/Clock.h"
#include "economy/store/ProductAliasTable.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "services/localization/IBbCodeFormatter.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "support/ui/framework/popups/PricedProduct.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/framework/popups/PopupFillDataExtensions.h"
#include "ui/framework/popups/PopupItemWindow.h"
#include "ui/framework/popups/filler/PopupFillerProcessor.h"
#include "ui/framework/popups/filler/StoreStandIns.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace PopupFillerTest {
namespace {

using namespace Ui::Windows;
using Ecs::DeferredMessage::EDeferredMessageType;
using PopupDrawers::EPopupCountType;
using PopupDrawers::EPopupWindowType;
using Trade::EPurchaseResult;
using Ui::Organizers::ECloseType;
using Ui::Styles::EUiButtonType;

// Marks what it was given, so a record shows which texts went through which call.
class FakeBbCode final : public Zelk::BbCode::IBbCodeFormatter {
public:
    // Wraps the text instead of parsing it. A record that reads "P(Farm is open again)" thus
    // proves that the placeholder was filled before the text went to Parse.
    std::string Parse(std::string_view value) override { return "P(" + std::string(value) + ")"; }
    std::string Localize(std::string_view domainKey) override { return "L(" + std::string(domainKey) + ")"; }
    // Joins both parts with a dot, so the marker equals that of the one-key overload for the same
    // full key. A test can't tell from the record which of the two was called.
    std::string Localize(std::string_view domain, std::string_view key) override {
        return "L(" + std::string(domain) + "." + std::string(key) + ")";
    }
};

// Time stands still unless a test changes the field, so offsets come out exact: a timestamp of now
// + 90 gives an offset of 90.
class FakeClock final : public Ecs::IClock {
public:
    float Time() const override { return 0.0f; }
    std::int64_t Timestamp() const override { return now; }
    double RealtimeTimestamp() const override { return static_cast<double>(now); }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        // The cast drops a fraction of a second: 1.9 adds 1.
        return now + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t timestamp) const override {
        // Gives a negative number for a moment already past. The difference is narrowed to 32
        // bits, so it has to fit them.
        return static_cast<std::int32_t>(timestamp - now);
    }
    std::int64_t now = 1'700'000'000;
};

// Writes window calls as text into one list, so a test can compare both what was opened and in
// which order.
class RecordingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    using IWindowOpener::OpenWindow;
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("Open " + type.Name());
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        // Logs the type of the argument and not its value; a test sees that a MapEntity* was
        // passed but not which one.
        calls.push_back("Open " + type.Name() + " with " + argument.TypeName());
    }
    void RootWindow() override { calls.push_back("Root"); }
    void BackWindow() override { calls.push_back("Back"); }
    std::vector<std::string> calls;
};

// Completes no purchase by itself. It keeps the callback, and the test plays the store's answer by
// calling it with the result it wants.
class RecordingStore final : public Trade::IStore {
public:
    bool IsAffordable(const Trade::ProductId&) override { return true; }
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override {
        bought.push_back(id.Value());
        // The newest callback replaces the one before, so after two purchases only the second can
        // be answered through this field.
        last = std::move(callback);
    }
    void Buy(const Trade::ProductId& id, std::int32_t, Trade::PurchaseCallback callback) override {
        // The quantity is dropped, and both overloads leave the same single entry in the list.
        Buy(id, std::move(callback));
    }
    std::vector<std::string> bought;
    Trade::PurchaseCallback last;
};

// Two kinds of report are recorded, and the rest stay with the base class. A list of two entries
// therefore says nothing about reports of other kinds.
class RecordingAnalytics final : public Support::Analytics::NullPurchaseCurrencyAnalytics {
public:
    using NullPurchaseCurrencyAnalytics::SendNoShop;
    using NullPurchaseCurrencyAnalytics::SendPriceTotal;
    void SendNoShop(Key key, const Trade::IProduct& product) override {
        // The key is written as its number, which gives lines such as "NoShop 8 Product.Axe".
        calls.push_back("NoShop " + std::to_string(static_cast<int>(key)) + " " + product.Id().Value());
    }
    void SendPriceTotal(Key key, const Trade::IProduct& product) override {
        calls.push_back("PriceTotal " + std::to_string(static_cast<int>(key)) + " " + product.Id().Value());
    }
    std::vector<std::string> calls;
};

class RecordingBlueprints final : public IBlueprintWindowOpener {
public:
    void OpenBlueprintOf(const std::string& itemId) override { opened.push_back(itemId); }
    std::vector<std::string> opened;
};

using PopupTests::PricedProduct;

// Lookups such as GetEntitiesWithType go through the context's entity indices, so these are set up
// in the constructor, before an entity can be created.
struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

struct IndexedShared : SharedContext {
    IndexedShared() { InitializeEntityIndices(); }
};

struct IndexedOffers : OffersContext {
    IndexedOffers() { InitializeEntityIndices(); }
};

// Puts a real filler and a real processor between recording fakes. The filler builds records or
// queues them as deferred messages, and the actions it stores in a record's buttons lead through
// the processor to the store, shop, blueprint and analytics fakes, where a test reads the effect.
// A location named Farm and an axe priced at 25 are there from the start.
class PopupFillerTest : public ::testing::Test {
protected:
    PopupFillerTest() {
        // The placeholders show which values a record puts where. A key without an entry comes
        // back as itself, which is why later tests expect "Map.Farm" inside a finished sentence.
        localization.texts["Ui.Blueprints.NeedItemFormat"] = std::string("need {0}");
        localization.texts["Axe.Name"] = std::string("axe");
        localization.texts["Map.Messages.Blocked.Caption"] = std::string("Blocked");
        localization.texts["Map.Messages.Blocked.Description"] = std::string("{0} is closed");
        localization.texts["Map.Messages.BlockedLocations.Title"] = std::string("Need {0}");
        localization.texts["Map.Messages.BlockedLocations.Description"] = std::string("{0} needs {1}");
        products.Add(Trade::ProductId("Product.Axe"), std::make_shared<PricedProduct>("Product.Axe", 25.0));
        location = maps.CreateEntity();
        location->AddLocation(Plan::LocationId("Farm"));
    }
    // The body runs before the members are destroyed, so the map context that owns the entity is
    // still there.
    ~PopupFillerTest() override { location->Destroy(); }

    // Adds a product under the one alias "Tools", so repeated calls give that alias several
    // products in call order. The entry is appended first and then filled in place; fields not set
    // here keep their initial values.
    void Alias(const char* product, Trade::EPurchaseMethod method) {
        aliases.Entries.push_back({});
        aliases.Entries.back().Alias = Trade::ProductAliasId("Tools");
        aliases.Entries.back().Product = Trade::ProductId(product);
        aliases.Entries.back().Method = method;
    }
    std::vector<DeferredMessageEntity*> Messages(EDeferredMessageType type) {
        return GetEntitiesWithType(deferred, type).ToVector();
    }

    // Members are built in this order and destroyed in reverse. The capture comes first, so it is
    // there while the others start and stop. The processor and the filler stand last because their
    // constructors take the objects above them, and the filler also takes the processor.
    Platform::LogCapture capture;
    IndexedDeferred deferred;
    IndexedShared shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    MapContext maps;
    MapEntity* location = nullptr;
    CommonPanels::FakeLocalization localization;
    FakeBbCode bbCode;
    FakeClock clock;
    RecordingOpener opener;
    RecordingStore store;
    RecordingAnalytics analytics;
    RecordingBlueprints blueprints;
    CommonPanels::RecordingShopOpener shop;
    TradeImplementation::ProductDatabase products;
    TradeImplementation::ProductAliasTable aliases;
    IndexedOffers offers;
    ::Shared::OffersContextProvider offersProvider{Platform::Di::byHand, offers};
    TradeImplementation::PaidProductsDatabase paid;
    PopupFillerProcessor processor{shop, store, products, blueprints, analytics, offersProvider, aliases};
    PopupFiller filler{deferred, bbCode, opener, products, paid, processor, clock, localization, sharedProvider};
};

TEST_F(PopupFillerTest, RecordsQueueByTheirWindowAndOneMessageOfAKindWaitsAtATime) {
    auto fullscreen = std::make_shared<PopupFillData>();
    fullscreen->Type = EPopupWindowType::Fullscreen;
    // The rest of the test needs this message to be waiting, so a refusal ends it here.
    ASSERT_TRUE(filler.Send(fullscreen));
    // A fullscreen message pends, no centred one: the next fullscreen record is dropped, a centred
    // one is queued.
    EXPECT_FALSE(filler.Send(std::make_shared<PopupFillData>(*fullscreen)));
    // The type is left at its default, the centred popup, which has its own kind of message and
    // isn't held up by the waiting fullscreen one.
    auto centred = std::make_shared<PopupFillData>();
    EXPECT_TRUE(filler.Send(centred));

    const auto full = Messages(EDeferredMessageType::PopupGenericFullscreen);
    const auto popups = Messages(EDeferredMessageType::PopupGeneric);
    ASSERT_EQ(full.size(), 1u);
    ASSERT_EQ(popups.size(), 1u);
    // Shared pointers compare by address, so the message holds the very record that was sent. The
    // refused copy has equal contents but another address and would fail here.
    EXPECT_EQ(full[0]->popupFillData().Value, fullscreen);
    EXPECT_EQ(popups[0]->popupFillData().Value, centred);
    EXPECT_TRUE(popups[0]->isSingle());
    // The queue follows the order of sending: the fullscreen id, then the centred one. The refused
    // record left no id behind.
    EXPECT_EQ(deferred.queue().List, (std::vector<InstanceId>{full[0]->id().Value, popups[0]->id().Value}));
}

TEST_F(PopupFillerTest, OpenShowsTheWindowThenQueuesAndTheExtensionOpensTheCentredPopupAtOnce) {
    auto data = std::make_shared<PopupFillData>();
    // Opens the window without an argument; the record travels separately, as a deferred message.
    EXPECT_TRUE(filler.Open<PopupItemWindow>(data));
    // Hands the record to the window as its argument, so nothing has to be queued.
    PopupFillDataExtensions::Open(data, opener);
    ASSERT_EQ(opener.calls.size(), 2u);
    EXPECT_EQ(opener.calls[0], "Open Ui::Windows::PopupItemWindow");
    // A result of 0 from rfind with start 0 means that the text begins with this prefix. The rest
    // of the type's name is left open.
    EXPECT_EQ(opener.calls[1].rfind("Open Ui::Windows::PopupItemWindow with std::shared_ptr<", 0), 0u)
        << opener.calls[1];
    // One message for two openings: it came from the filler, and the extension added none.
    EXPECT_EQ(Messages(EDeferredMessageType::PopupGeneric).size(), 1u);
}

TEST_F(PopupFillerTest, TheTimerCountsFromNowAndHidesItsIconsCount) {
    // The end is passed as a point in time, and the record holds the seconds left: (now + 90) -
    // now = 90. The final true ends up as AutoClose.
    const auto data = filler.CreateTimer("Pack.Radio", "Ui.Radio.Timer", clock.now + 90, true);
    EXPECT_EQ(data->TimeRemain.Key, "Ui.Radio.Timer");
    EXPECT_EQ(data->TimeRemain.TimeRemain, 90);
    EXPECT_TRUE(data->TimeRemain.AutoClose);
    EXPECT_EQ(data->TimeRemain.Type, PopupDrawers::ETimeRemainType::Top);
    // The count of -1 is how the record says that the icon shows no number.
    EXPECT_EQ(data->DataIcon, (PopupDataIcon{std::string("Pack.Radio"), -1, EPopupCountType::Items}));
    EXPECT_TRUE(data->ShowCloseButton);
    EXPECT_EQ(data->CloseType, ECloseType::Back);
    ASSERT_TRUE(static_cast<bool>(data->CloseAction));
    // The action has no effect to check here; it has to be present and callable without throwing.
    data->CloseAction();
}

TEST_F(PopupFillerTest, TheBoostPanelDescribesThePlayersCohortAndClosesWithItsTimer) {
    // There is no player entity yet, so no cohort to describe, and the call throws instead of
    // returning a half-filled record.
    EXPECT_THROW(filler.CreateBoostPanel("Booster.Craft", 60, 2), Platform::Exception);
    SharedEntity* player = shared.CreateEntity();
    player->isPlayer(true);
    // The cohort's name becomes the last part of the description key: Payer gives
    // "Ui.Station.Boost.Description.Payer" below.
    player->AddCohort({TradeImplementation::ECohortType::Payer, {}});
    const auto data = filler.CreateBoostPanel("Booster.Craft", 60, 2);
    EXPECT_EQ(data->DataIcon, (PopupDataIcon{std::string("Booster.Craft"), 2, EPopupCountType::Items}));
    EXPECT_EQ(data->TopText, (PopupText{"", false}));
    EXPECT_EQ(data->BottomText, (PopupText{"Ui.Station.Boost.Description.Payer", false}));
    EXPECT_EQ(data->TimeRemain.Key, "Ui.Station.CraftTime");
    // The 60 is passed as a duration and kept as it is, unlike CreateTimer, which takes an end
    // time and subtracts the clock.
    EXPECT_EQ(data->TimeRemain.TimeRemain, 60);
    EXPECT_TRUE(data->TimeRemain.AutoClose);
    EXPECT_TRUE(data->ShowCloseButton);
    EXPECT_EQ(data->CloseType, ECloseType::Back);
    player->Destroy();
}

TEST_F(PopupFillerTest, TheMapsNoticesHideTheirCloseButtonYetCanBeClosed) {
    const auto blocked = filler.CreateBlocked(*location);
    EXPECT_EQ(blocked->TopText, (PopupText{"Blocked", true}));
    // "{0} is closed" is filled with the location's key, which has no text of its own here, and
    // the result goes through Parse. The true flag marks it as finished, so the window won't look
    // it up again.
    EXPECT_EQ(blocked->BottomText, (PopupText{"P(Map.Farm is closed)", true}));
    // The notice keeps an icon entry named "Ui.Empty" with a hidden count, which is not the same
    // as None.
    EXPECT_EQ(blocked->DataIcon, (PopupDataIcon{std::string("Ui.Empty"), -1, EPopupCountType::Items}));
    EXPECT_EQ(blocked->Background, "Map.Asset.Blocked");
    EXPECT_EQ(blocked->DataButton.Key, "Ui.Buttons.Ok");
    EXPECT_EQ(blocked->DataButton.Type, EUiButtonType::Orange);

    const auto vehicle = filler.CreateNeedVehicle(*location, "Truck");
    // The vehicle fills {0} in the title but {1} in the description, where {0} is the location.
    // Swapping the arguments would give "Truck needs Map.Farm".
    EXPECT_EQ(vehicle->TopText, (PopupText{"P(Need Truck)", true}));
    EXPECT_EQ(vehicle->BottomText, (PopupText{"P(Map.Farm needs Truck)", true}));
    EXPECT_EQ(vehicle->DataIcon, (PopupDataIcon{std::string("Truck"), -1, EPopupCountType::Items}));
    // With the close button hidden, the player still gets out through the background or the OK
    // button, so both have to stay available on both notices.
    for (const auto& data : {blocked, vehicle}) {
        EXPECT_FALSE(data->ShowCloseButton);
        EXPECT_TRUE(static_cast<bool>(data->CloseAction));
        EXPECT_TRUE(data->DataButton.IsPresent());
        EXPECT_EQ(data->CloseType, ECloseType::Back);
        EXPECT_TRUE(data->BackgroundAreClosingWindow);
    }
}

TEST_F(PopupFillerTest, TheLocationPanelShowsItsPhotoAndGoesThereOnItsButton) {
    int went = 0;
    const auto data = filler.CreateLocationBase(*location, [&went] { ++went; });
    // The photo's name is built from the location id: Farm gives "Farm.Preview". A photo clears
    // the icon, hence None on the next line.
    EXPECT_EQ(data->Photo, "Farm.Preview");
    EXPECT_EQ(data->DataIcon, PopupDataIcon::None());
    // These texts stay keys, flag false, and are looked up when shown. The blocked notice differs:
    // its texts are finished while the record is built.
    EXPECT_EQ(data->TopText, (PopupText{"Map.Farm", false}));
    EXPECT_EQ(data->BottomText, (PopupText{"Map.Farm.Description", false}));
    EXPECT_EQ(data->DataButton.Key, "Ui.Share.GoTo");
    EXPECT_EQ(data->DataButton.Icon, "UiIcons.Home");
    EXPECT_TRUE(data->DataButton.ColorizeIconAsText);
    // Reverses the default of a new record: a tap on the background doesn't close this panel, and
    // the close button is shown.
    EXPECT_FALSE(data->BackgroundAreClosingWindow);
    EXPECT_TRUE(data->ShowCloseButton);
    // Runs the callback that was passed in, so the caller decides what going there means.
    data->DataButton.Action();
    EXPECT_EQ(went, 1);
}

TEST_F(PopupFillerTest, TheLocationUpdatedNoticeShowsTheLocationWhileItLives) {
    localization.texts["Map.Ui.LocationUnblockedBB"] = std::string("{0} is open again");
    // With this entry the placeholder becomes "Farm"; without it the key "Map.Farm" would appear
    // in the sentence. The fixture is new for each test, so other tests don't see it.
    localization.texts["Map.Farm"] = std::string("Farm");
    localization.texts["Map.LocationWindow.UpdateComplete"] = std::string("Updated");
    // A separate entity is used because the test destroys it, while the fixture's destructor
    // destroys its own location itself.
    MapEntity* updated = maps.CreateEntity();
    updated->AddLocation(Plan::LocationId("Farm"));
    const auto data = filler.CreateLocationUpdated(*updated);
    EXPECT_EQ(data->Photo, "Farm.Preview");
    EXPECT_EQ(data->DataIcon, PopupDataIcon::None());
    // The title is looked up while the record is built, so it is stored as finished text, but
    // without a pass through Parse.
    EXPECT_EQ(data->TopText, (PopupText{"Updated", true}));
    EXPECT_EQ(data->BottomText, (PopupText{"P(Farm is open again)", true}));
    EXPECT_EQ(data->DataButton.Key, "Ui.Share.Show");
    EXPECT_EQ(data->DataButton.Icon, "");
    EXPECT_EQ(data->DataButton.Count, "");
    EXPECT_FALSE(data->DataButton.ColorizeIconAsText);
    EXPECT_EQ(data->DataButton.Type, EUiButtonType::Orange);
    EXPECT_TRUE(data->ShowCloseButton);
    EXPECT_TRUE(data->BackgroundAreClosingWindow);
    EXPECT_EQ(data->CloseType, ECloseType::Back);
    ASSERT_TRUE(static_cast<bool>(data->CloseAction));

    // The window receives the entity itself as argument, so the action has to check that it still
    // exists each time it runs.
    data->DataButton.Action();
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls[0], "Open Map::Ui::MapLocationWindow with MapEntity*");
    // A notice that outlived its location opens nothing.
    updated->Destroy();
    data->DataButton.Action();
    EXPECT_EQ(opener.calls.size(), 1u);
}

TEST_F(PopupFillerTest, TheItemAndAuraPanels) {
    const auto item = filler.CreatePanelAndIcon("Axe", 3);
    EXPECT_EQ(item->DataIcon, (PopupDataIcon{std::string("Axe"), 3, EPopupCountType::Items}));
    // Both keys come from the item id: "Axe" gives "Axe.Name" and "Axe.Description". They are
    // stored as keys, although the fixture has a text for the first.
    EXPECT_EQ(item->TopText, (PopupText{"Axe.Name", false}));
    EXPECT_EQ(item->BottomText, (PopupText{"Axe.Description", false}));
    EXPECT_EQ(item->CloseType, ECloseType::Back);

    localization.texts["Aura.Cold.Header"] = std::string("Cold");
    const auto aura = filler.CreateAuraPanel("Aura.Cold", "Tea", 2);
    EXPECT_EQ(aura->Header.Text, (PopupText{"Cold", false}));
    EXPECT_EQ(aura->Header.Icon, "Aura.Cold");
    // The description comes from the formatter's Localize, not from the plain localization, and is
    // kept as finished text.
    EXPECT_EQ(aura->TopText, (PopupText{"L(Aura.Cold.Description)", true}));
    // The format itself is a formatted text here, so its markers show what filled it.
    EXPECT_EQ(aura->BottomText, (PopupText{"L(Penalty.Consumable.Description)", true}));
    EXPECT_EQ(aura->DataIcon, (PopupDataIcon{std::string("Tea"), 2, EPopupCountType::Items}));
    // The aura panel takes the whole screen and closes to the root window, where the item panel
    // above is closed with Back.
    EXPECT_EQ(aura->Type, EPopupWindowType::Fullscreen);
    EXPECT_EQ(aura->CloseType, ECloseType::Root);
}

TEST_F(PopupFillerTest, BuyOrCraftOffersTheCraftAndThePriceAndRefusesAPriceBeyond32Bits) {
    const auto data = filler.CreateBuyOrCraft("Axe", "Hatchet");
    // Built in steps: "Axe.Name" gives "axe", "need {0}" becomes "need axe", and the whole is put
    // in capitals.
    EXPECT_EQ(data->TopText, (PopupText{"NEED AXE", true}));
    // This text is looked up as well. The key has no entry, so it comes back unchanged but carries
    // the flag of a finished text.
    EXPECT_EQ(data->BottomText, (PopupText{"Ui.Blueprint.NeedTool.BuyOrCraft", true}));
    EXPECT_EQ(data->DataIcon, (PopupDataIcon{std::string("Axe"), -1, EPopupCountType::Items}));
    EXPECT_EQ(data->DataButton.Key, "Ui.Buttons.ToCraft");
    EXPECT_EQ(data->DataButton.Type, EUiButtonType::BlackOrange);
    EXPECT_EQ(data->PriceDataButton.Key, "Ui.Buttons.Buy");
    EXPECT_EQ(data->PriceDataButton.Icon, "Pack.Currency.Coin");
    EXPECT_EQ(data->PriceDataButton.Count, "25");
    // Crafting opens the blueprint for the second argument, "Hatchet", while the icon, title and
    // price follow the first, "Axe".
    data->DataButton.Action();
    EXPECT_EQ(blueprints.opened, (std::vector<std::string>{"Hatchet"}));
    // The item "Axe" leads to the product "Product.Axe", which is also where the price of 25 comes
    // from.
    data->PriceDataButton.Action();
    EXPECT_EQ(store.bought, (std::vector<std::string>{"Product.Axe"}));

    // 3.0e9 is more than 2,147,483,647, the largest 32-bit signed number. The price is refused,
    // since a cast could not hold it.
    products.Add(Trade::ProductId("Product.Gold"), std::make_shared<PricedProduct>("Product.Gold", 3.0e9));
    EXPECT_THROW(filler.CreateBuyOrCraft("Gold", "Ore"), Platform::Exception);
    // No product exists for this item, so there is no price to show and the call throws too.
    EXPECT_THROW(filler.CreateBuyOrCraft("Nothing", "Ore"), Platform::Exception);
}

TEST_F(PopupFillerTest, ProductButtonsFollowHowEachProductIsPaid) {
    Alias("Product.Paid", Trade::EPurchaseMethod::Paid);
    Alias("Product.Free", Trade::EPurchaseMethod::Free);
    PopupFillData none;
    // The alias has two products, but neither a paid nor a free one gets a button, so the missing
    // callback is never needed.
    filler.AddProductButtons(none, Trade::ProductAliasId("Tools"), nullptr);
    for (const PopupDataButton* slot :
         {&none.AdvertiseButtonData, &none.DataButton, &none.PriceDataButton, &none.OfferDataButton})
        EXPECT_FALSE(slot->IsPresent());

    Alias("Product.Watch", Trade::EPurchaseMethod::Advertise);
    Alias("Product.Coins", Trade::EPurchaseMethod::Currency);
    // Both currency products want the one price slot, and the later one keeps it: the purchase
    // below is for "Product.MoreCoins", not "Product.Coins".
    Alias("Product.MoreCoins", Trade::EPurchaseMethod::Currency);
    PopupFillData data;
    std::vector<std::string> results;
    filler.AddProductButtons(
        data, Trade::ProductAliasId("Tools"),
        [&results](const Trade::ProductId& id, EPurchaseResult) { results.push_back(id.Value()); });
    EXPECT_EQ(data.AdvertiseButtonData.Key, "Ui.Buttons.Watch");
    EXPECT_EQ(data.AdvertiseButtonData.Type, EUiButtonType::BlackOrange);
    EXPECT_EQ(data.PriceDataButton.Key, "Ui.Buttons.Buy");
    EXPECT_EQ(data.PriceDataButton.Icon, "Currency.Coins");
    // Alias set no price on its entries, and the button shows 0.
    EXPECT_EQ(data.PriceDataButton.Count, "0");
    data.PriceDataButton.Action();
    data.AdvertiseButtonData.Action();
    EXPECT_EQ(store.bought, (std::vector<std::string>{"Product.MoreCoins", "Product.Watch"}));
    // The advert button was pressed last, so the kept callback belongs to "Product.Watch". It
    // passes the product id on to the caller's callback.
    store.last(Trade::ProductId("Product.Watch"), EPurchaseResult::Success);
    EXPECT_EQ(results, (std::vector<std::string>{"Product.Watch"}));
}

TEST_F(PopupFillerTest, AToolBoughtReportsItsCoinsANotAffordedOneOpensTheCoinShop) {
    // Takes the item id and finds the product from it, whereas OnBuyTool below is given both.
    processor.ReturnableBuy("Axe");
    ASSERT_EQ(store.bought, (std::vector<std::string>{"Product.Axe"}));
    store.last(Trade::ProductId("Product.Axe"), EPurchaseResult::Success);
    // A success sends two reports, in this order; the numbers 8 and 9 are their keys.
    EXPECT_EQ(analytics.calls, (std::vector<std::string>{"NoShop 8 Product.Axe", "PriceTotal 9 Product.Axe"}));
    // Calls the result handler directly, with no purchase before it. A plain failure adds no
    // report and opens no shop.
    processor.OnBuyTool(Trade::ProductId("Product.Axe"), EPurchaseResult::Failure, "Axe");
    EXPECT_EQ(analytics.calls.size(), 2u);
    EXPECT_TRUE(shop.calls.empty());
    // Of the results tried here, too little currency is the one that leads to the coin shop.
    processor.OnBuyTool(Trade::ProductId("Product.Axe"), EPurchaseResult::NotEnoughCurrency, "Axe");
    EXPECT_EQ(shop.calls, (std::vector<std::string>{"Open Coins"}));
    try {
        // The cast makes a result that is none of the known ones. The handler throws and names the
        // argument instead of treating it as a failure.
        processor.OnBuyTool(Trade::ProductId("Product.Axe"), static_cast<EPurchaseResult>(7), "Axe");
        // FAIL records the failure and returns from the test; it throws nothing that the catch
        // below could take for the expected exception.
        FAIL() << "an unknown result passed";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("'result'"), std::string::npos) << error.what();
    }
}

TEST_F(PopupFillerTest, TheStandInsRefuseAndSaySo) {
    RefusingBlueprintWindowOpener().OpenBlueprintOf("Axe");
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 1u);
}

// The offer popup: coins at the discount price, the regular price crossed out beside it.
class PopupFillerOfferTest : public PopupFillerTest {
protected:
    PopupFillerOfferTest() {
        // Both products give 500 coins and differ in SKU and price text, so "$1.99" and "$4.99"
        // tell which one a field was filled from.
        Paid("Coins.Small.Offer", "sku.small.offer", "$1.99", {Coins(500)});
        Paid("Coins.Small", "sku.small", "$4.99", {Coins(500)});
        offer = offers.CreateEntity();
        offer->AddProductId(Trade::ProductId("Coins.Small"));
        // This id has no product in the paid table, yet the popup can be built: prices and coins
        // are found by SKU, and the id is what the purchase is made with.
        offer->AddDiscountProductId(Trade::ProductId("Coins.Small.Spring"));
        offer->AddSku(Trade::SkuId("sku.small"));
        offer->AddDiscountSku(Trade::SkuId("sku.small.offer"));
        offer->AddDiscount(Ecs::Offers::EDiscount::P75);
        offer->AddOfferDuration(3600);
        offer->AddOfferState(Ecs::Offers::EOfferState::Available);
    }
    ~PopupFillerOfferTest() override {
        // A test may have destroyed the offer already and cleared the pointer; a second Destroy
        // has to be avoided.
        if (offer != nullptr) offer->Destroy();
    }

    static Trade::ItemRecord Coins(std::int32_t quantity) {
        return {Trade::TradeItemId("Currency.Coins"), Trade::ETradeItemType::Currency, "Coins", quantity};
    }
    // Adds a product with a paid price, found later by its SKU. The text is the price as shown,
    // and an empty outcome is allowed, which one test uses.
    void Paid(const char* id, const char* sku, const char* text, std::vector<Trade::ItemRecord> outcome) {
        auto price = std::make_shared<Trade::PaidPrice>(Trade::SkuId(sku), sku,
                                                        Platform::Billing::EProductType::Consumable, text);
        paid.Add(Trade::ProductId(id),
                 std::make_shared<Trade::Product>(Trade::ProductId(id), std::move(price),
                                                  Trade::Outcome(std::move(outcome)), Trade::Discount()));
    }
    // Reads the live entity, so it must not be called once a test has cleared the pointer.
    Ecs::Offers::EOfferState State() const { return offer->offerState().State; }

    OffersEntity* offer = nullptr;
};

TEST_F(PopupFillerOfferTest, TheOfferSellsTheDiscountProductAndClosingRefusesIt) {
    const auto data = filler.CreateOffer(*offer);
    // The name is the regular product's id, and the 500 is the quantity in the outcome entry.
    EXPECT_EQ(data->DataIcon, (PopupDataIcon{std::string("Coins.Small"), 500, EPopupCountType::CoinsSmall}));
    EXPECT_EQ(data->TopText, (PopupText{"Coins.Small", false}));
    EXPECT_EQ(data->BottomText, (PopupText{"", false}));
    const PopupDataButton& button = data->OfferDataButton;
    // The offer button uses the common fields in its own way: the key holds the price to pay, the
    // icon the discount and the count the regular price.
    EXPECT_EQ(button.Key, "$1.99");
    EXPECT_EQ(button.Icon, "Discount.P75");
    EXPECT_EQ(button.Count, "$4.99");
    EXPECT_FALSE(button.ColorizeIconAsText);
    EXPECT_EQ(button.Type, EUiButtonType::Orange);
    EXPECT_FALSE(data->DataButton.IsPresent());
    EXPECT_EQ(data->TimeRemain.Key, "Ui.OfferWindow.TimeRemain.Label");
    // The offer's duration is shown as the time left. AutoClose stays false, unlike in the boost
    // panel.
    EXPECT_EQ(data->TimeRemain.TimeRemain, 3600);
    EXPECT_FALSE(data->TimeRemain.AutoClose);
    EXPECT_EQ(data->TimeRemain.Type, PopupDrawers::ETimeRemainType::Bottom);
    EXPECT_TRUE(data->ShowCloseButton);
    EXPECT_EQ(data->CloseType, ECloseType::Back);

    // The button buys the discount product; only a success marks the offer bought.
    button.Action();
    ASSERT_EQ(store.bought, (std::vector<std::string>{"Coins.Small.Spring"}));
    // The same callback is answered twice, first with a failure, which has to leave the offer
    // available for the success that follows.
    store.last(Trade::ProductId("Coins.Small.Spring"), EPurchaseResult::Failure);
    EXPECT_EQ(State(), Ecs::Offers::EOfferState::Available);
    store.last(Trade::ProductId("Coins.Small.Spring"), EPurchaseResult::Success);
    EXPECT_EQ(State(), Ecs::Offers::EOfferState::Bought);

    // The close action sets the state to Refused even though the offer was just marked Bought.
    data->CloseAction();
    EXPECT_EQ(State(), Ecs::Offers::EOfferState::Refused);
}

TEST_F(PopupFillerOfferTest, AnOfferClosedAfterItWentAwayChangesNothing) {
    const auto data = filler.CreateOffer(*offer);
    offer->Destroy();
    // Keeps the fixture's destructor from touching the destroyed entity.
    offer = nullptr;
    // The record outlives the offer, so the action has to notice that the entity is gone before
    // changing its state.
    data->CloseAction();
    EXPECT_EQ(offers.count(), 0);
}

TEST_F(PopupFillerOfferTest, ACoinPurchaseNoOfferSellsChangesNothingAndIsLogged) {
    // No offer has this discount product, so the handler finds nothing to mark as bought, even on
    // a success.
    processor.OnBuyCoins(Trade::ProductId("Coins.Elsewhere"), EPurchaseResult::Success);
    EXPECT_EQ(State(), Ecs::Offers::EOfferState::Available);
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    // The log entry names the product, which makes the unmatched purchase traceable.
    EXPECT_NE(capture.Lines().back().text.find("Coins.Elsewhere"), std::string::npos) << capture.Lines().back().text;
}

TEST_F(PopupFillerOfferTest, CreateOfferWithoutAnOutcomeEntryOrWithAnUnknownSkuThrowsNamingTheSku) {
    // This product can be found by its SKU, but its outcome is empty, so there is no entry to take
    // the coin amount from.
    Paid("Coins.Empty.Offer", "sku.empty.offer", "$0.99", {});
    // A case breaks one thing at a time: an empty outcome, an unknown discount SKU, an unknown
    // regular SKU. The third field is the SKU that the exception has to name.
    const struct {
        const char* discountSku;
        const char* sku;
        const char* named;
    } cases[] = {
        {"sku.empty.offer", "sku.small", "sku.empty.offer"},
        {"sku.gone", "sku.small", "sku.gone"},
        {"sku.small.offer", "sku.gone.too", "sku.gone.too"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        // Both SKUs are set in every round, so none is left over from the case before. The third
        // case needs a working discount SKU again to show that the regular one is at fault.
        offer->ReplaceDiscountSku(Trade::SkuId(c.discountSku));
        offer->ReplaceSku(Trade::SkuId(c.sku));
        try {
            (void)filler.CreateOffer(*offer);
            // Unlike FAIL, this records the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << "the offer was built";
        } catch (const Platform::Exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
        // A failed build must leave the offer as it was, still available.
        EXPECT_EQ(State(), Ecs::Offers::EOfferState::Available);
    }
    offer->RemoveDiscount();
    EXPECT_THROW((void)filler.CreateOffer(*offer), Platform::Exception);
}

} // namespace

} // namespace PopupFillerTest
