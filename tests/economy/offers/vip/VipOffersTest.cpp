// The VIP chest offer's model and the motorcycle offer's model over a headless scene: the lines of
// the chest's stages, the close delay, the art's load and the purchase overlay, the purchases; the
// chest offer's queue handler, the chest panel's redraw and the motorcycle's travel discount.

#include "economy/offers/vip/ChestOffer.h"
#include "economy/offers/vip/MotorcycleOffer.h"
#include "economy/offers/vip/VipOfferSystems.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/subscriptions/VipDatabase.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Image.h"
#include "startup/pools/AssetReferencesDatabase.h"
#include "support/ui/framework/windows/MainWindow.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/inventory/window/ChestStation.h"
#include "world/stations/databases/StationsDatabase.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Platform::Engine::EAssetOperation;
using Stations::EStructureStageParameter;
using Trade::EPurchaseResult;

// Serves as its own price, so one object covers both interfaces. The amount is fixed at 1 and is
// not read from the price text; the outcome and discount stay empty.
class Product final : public Trade::IProduct, public Trade::IPrice {
public:
    Product(std::string id, std::string price) : _id(std::move(id)), _price(std::move(price)) {}
    const Trade::ProductId& Id() const override { return _id; }
    const Trade::IPrice& Price() const override { return *this; }
    const Trade::Outcome& Outcome() const override { return _outcome; }
    const Trade::Discount& Discount() const override { return _discount; }
    Trade::EPurchaseMethod PurchaseMethod() const override { return Trade::EPurchaseMethod::Paid; }
    double Amount() const override { return 1.0; }
    std::string Text() const override { return _price; }

private:
    Trade::ProductId _id;
    std::string _price;
    Trade::Outcome _outcome;
    Trade::Discount _discount;
};

// Keeps each purchase until the test answers it.
class HeldPurchaser final : public TradeImplementation::IProductPurchaser {
public:
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback) override {
        asked.push_back(id.Value());
        waiting.push_back(std::move(callback));
    }
    void Buy(const Trade::ProductId& id, std::int32_t, TradeImplementation::PurchaseResultEvent callback) override {
        Buy(id, std::move(callback));
    }
    // Answers the oldest waiting purchase, with a product the test supplies, because only the id
    // was kept. The callback is taken off the list before it runs, and an empty one is skipped.
    void Answer(const Trade::IProduct& product, EPurchaseResult result) {
        auto callback = std::move(waiting.front());
        waiting.erase(waiting.begin());
        if (callback) callback(product, result);
    }

    std::vector<std::string> asked;
    std::vector<TradeImplementation::PurchaseResultEvent> waiting;
};

// Finds everything affordable, so each purchase reaches the test and its result is decided there
// alone.
class HeldStore final : public Trade::IStore {
public:
    bool IsAffordable(const Trade::ProductId&) override { return true; }
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override {
        asked.push_back(id.Value());
        waiting.push_back(std::move(callback));
    }
    void Buy(const Trade::ProductId& id, std::int32_t, Trade::PurchaseCallback callback) override {
        Buy(id, std::move(callback));
    }
    // The waiting list shrinks with each answer, but the list of asked ids is a full history, so
    // the id passed on is the first one ever asked for. That fits tests that buy a single product
    // through this store.
    void Answer(EPurchaseResult result) {
        auto callback = std::move(waiting.front());
        waiting.erase(waiting.begin());
        callback(Trade::ProductId(asked.front()), result);
    }

    std::vector<std::string> asked;
    std::vector<Trade::PurchaseCallback> waiting;
};

// These are asset addresses. The chest model gets to its address through the reference name
// ChestVip, while the motorcycle model reads its own from the VIP database.
constexpr const char* ChestArt = "Art/ChestVip";
constexpr const char* MotorcycleArt = "Art/VipBackground";

// The tests recognise the art by this name; the size plays no part in them.
Platform::Ui::SpriteRef Picture(const std::string& name) {
    return std::make_shared<Platform::Ui::Sprite>(name, 16.0f, 16.0f);
}

Stations::Enhance Stage(Ecs::Structures::EStructureStage type, std::vector<Stations::EnhanceParameter> parameters) {
    return Stations::Enhance{type, std::move(parameters)};
}

// The chest's two stages of two parameters each, the VIP one making adverts unneeded.
TradeImplementation::Assets::ProductsDatabaseAsset ChestStages() {
    // Each parameter has a number and a switch, and its kind decides which one is shown. Capacity
    // goes from 12 to 23, and AdsFree from off to on, so every line of the two stages can be told
    // apart by its value.
    TradeImplementation::Assets::ProductsDatabaseAsset asset;
    asset.Enhances.push_back(
        {Stations::StationId("Station.Chest"),
         {Stage(Ecs::Structures::EStructureStage::Default,
                {{EStructureStageParameter::Capacity, 12, false}, {EStructureStageParameter::AdsFree, 0, false}}),
          Stage(Ecs::Structures::EStructureStage::Vip,
                {{EStructureStageParameter::Capacity, 23, false}, {EStructureStageParameter::AdsFree, 0, true}})}});
    return asset;
}

// The chest offer's art under its reference name.
Ecs::RemoteContent::AssetReferencesDatabaseAsset ChestArtReference() {
    Ecs::RemoteContent::AssetReferencesDatabaseAsset asset;
    asset.All.push_back({"ChestVip", {ChestArt}});
    return asset;
}

// Holds both offer models over one scene, so a test uses the half it needs. Members are declared
// in order of need: the assets come before the databases made from them, and the models come after
// everything they are given.
struct Offers : ::testing::Test {
    Offers() {
        // Gives the overlay a known state before Overlay() first reads it.
        scene.dudero.SetPurchaseOverlay(false);
        products.Add(Trade::ProductId("Product.Chest.Upgrade.Vip"),
                     std::make_shared<Product>("Product.Chest.Upgrade.Vip", "2.99 $"));
        products.Add(Trade::ProductId("Product.Motorcycle"), std::make_shared<Product>("Product.Motorcycle", "150"));
        // Set after the motorcycle model was constructed, which works because the model reads the
        // address only when it is initialised.
        vip.Background = MotorcycleArt;
        scene.engine.assets.RegisterAsset(ChestArt, std::any(Picture("chest")));
        scene.engine.assets.RegisterAsset(MotorcycleArt, std::any(Picture("moto")));
        // The model finds the stages through this station, so it must be set before the offer is
        // opened.
        chest.Chest.Value(Stations::StationId("Station.Chest"));
    }

    bool Overlay() const { return scene.dudero.purchaseOverlay().IsVisible; }
    std::size_t Errors() const { return scene.capture.Count(Platform::ELogLevel::Error); }

    // Declared first and so destroyed last: the models use its assets and scheduler.
    Support::Windows::PanelScene scene;
    Support::Windows::RecordingWindowOpener opener;
    TradeImplementation::ProductDatabase products;
    HeldPurchaser purchaser;
    HeldStore store;
    TradeImplementation::Assets::ProductsDatabaseAsset productsAsset = ChestStages();
    Stations::StationsDatabaseAsset stationsAsset;
    Stations::StationsDatabase stations{{productsAsset}, stationsAsset};
    Ecs::RemoteContent::AssetReferencesDatabaseAsset referencesAsset = ChestArtReference();
    Ecs::RemoteContent::AssetReferencesDatabase references{{referencesAsset}};
    Ui::Subscriptions::VipDatabase vip;

    Ui::Offers::ChestOfferPresenter chest;
    Ui::Offers::ChestOfferModel chestModel{
        {opener, products, purchaser, chest, stations, scene.dudero, references, scene.engine.assets, scene.scheduler}};
    Ui::Offers::MotorcycleOfferPanelPresenter motorcycle;
    Ui::Offers::MotorcycleOfferPanelModel motorcycleModel{
        {vip, motorcycle, products, store, opener, scene.engine.assets, scene.scheduler}};
};

// The chest offer -------------------------------------------------------------------------------------

TEST_F(Offers, TheChestsStagesGiveOneLinePerParameterDefaultFirstAndThePrice) {
    // Names and values are two lists matched by position. Stage Default gives 12 and No, stage Vip
    // gives 23 and Yes. The flag beside a value is true for finished text and false for a
    // localisation key.
    chestModel.OnOpen();
    EXPECT_EQ(chest.Parameters.Value(),
              (std::vector<std::string>{"EStructureStageParameter.Capacity", "EStructureStageParameter.AdsFree",
                                        "EStructureStageParameter.Capacity", "EStructureStageParameter.AdsFree"}));
    EXPECT_EQ(chest.Values.Value(),
              (std::vector<Ui::Windows::PopupText>{
                  {"12", true}, {"Ui.Buttons.No", false}, {"23", true}, {"Ui.Buttons.Yes", false}}));
    EXPECT_EQ(chest.Price.Value(), "2.99 $");

    // A second opening draws the lines anew rather than after the first ones.
    chestModel.OnOpen();
    EXPECT_EQ(chest.Values.Value().size(), 4u);
}

// The kind of the parameter decides, not its contents: Capacity with -3 and its switch on still
// gives "-3", and a kind that is not a number, such as PersonalName, is shown by its switch.
TEST_F(Offers, AValueIsItsNumberAsTextOrTheKeyOfItsSwitch) {
    struct Case {
        Stations::EnhanceParameter parameter;
        Ui::Windows::PopupText value;
    };
    const Case cases[] = {
        {{EStructureStageParameter::Capacity, 12, false}, {"12", true}},
        {{EStructureStageParameter::Capacity, -3, true}, {"-3", true}},
        {{EStructureStageParameter::AdsFree, 0, true}, {"Ui.Buttons.Yes", false}},
        {{EStructureStageParameter::PersonalName, 0, false}, {"Ui.Buttons.No", false}},
    };
    for (const Case& c : cases) EXPECT_EQ(Ui::Offers::ChestOfferModel::GetValue(c.parameter), c.value) << c.value.Text;
}

TEST_F(Offers, TheCloseButtonIsHeldBackTwoSecondsEvenWhileTheArtStillLoads) {
    // Long enough to outlast all the frames run below, so the button's delay is seen apart from
    // the load.
    scene.engine.assets.ScriptDelay(EAssetOperation::LoadAsset, ChestArt, 1000);
    // Set to visible first, so that the false below proves that opening hides the button.
    chest.CloseVisible.Value(true);
    chestModel.OnOpen();
    EXPECT_FALSE(chest.CloseVisible.Value());
    EXPECT_TRUE(Overlay());
    scene.Frames(150);
    EXPECT_FALSE(chest.CloseVisible.Value());
    // Brings the total to 210 frames. The delay ends between frame 150 and this one.
    scene.Frames(60);
    EXPECT_TRUE(chest.CloseVisible.Value());
    // Still loading: the art is not there and the interface is still covered.
    EXPECT_EQ(chest.Background.Value(), nullptr);
    EXPECT_TRUE(Overlay());
}

TEST_F(Offers, AReopeningRestartsTheCloseDelay) {
    chestModel.OnOpen();
    scene.Frames(150);
    chestModel.OnOpen();
    // By now 210 frames have passed since the first opening, which would have shown the button,
    // but only 60 since the second. The next 150 bring the second count to 210.
    scene.Frames(60);
    EXPECT_FALSE(chest.CloseVisible.Value());
    scene.Frames(150);
    EXPECT_TRUE(chest.CloseVisible.Value());
}

TEST_F(Offers, TheArtShownTakesTheOverlayOffOnceTheBackgroundIsReady) {
    // Plays the part of the view: when the background arrives it sets Ready and reports it to the
    // model. The model waits for this report before it takes the overlay off, so the art is in
    // place when the interface is uncovered.
    chest.Background.Subscribe(
        Dudero::Delegate<void(const Platform::Ui::SpriteRef&)>::Of(chest,
                                                                   [this](const Platform::Ui::SpriteRef& sprite) {
                                                                       chest.Ready.Value(sprite != nullptr);
                                                                       chestModel.OnReady(chest.Ready.Value());
                                                                   }),
        false);
    chestModel.OnOpen();
    EXPECT_TRUE(Overlay());
    scene.Frames(3);
    ASSERT_NE(chest.Background.Value(), nullptr);
    EXPECT_EQ(chest.Background.Value()->Name(), "chest");
    EXPECT_TRUE(chest.Ready.Value());
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(Errors(), 0u);
}

// No view is subscribed here, so no report of readiness can come. The model has to uncover the
// interface by itself, or the player would be stuck behind the overlay.
TEST_F(Offers, AFailedLoadTakesTheOverlayOffWithOneErrorNamingTheArt) {
    scene.engine.assets.ScriptFailure(EAssetOperation::LoadAsset, ChestArt, "no such bundle");
    chestModel.OnOpen();
    scene.Frames(3);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(chest.Background.Value(), nullptr);
    EXPECT_FALSE(chestModel.HoldsBackground());
    // Must hold before back() is used on the log lines.
    ASSERT_EQ(Errors(), 1u);
    const std::string& error = scene.capture.Lines().back().text;
    EXPECT_NE(error.find("ChestVip"), std::string::npos) << error;
    EXPECT_NE(error.find("no such bundle"), std::string::npos) << error;
}

// Closing has to undo both effects of an opening, the load and the overlay, without waiting for
// the load to end.
TEST_F(Offers, ACloseBeforeTheArtLoadedReleasesTheLoadAndUncoversTheInterface) {
    scene.engine.assets.ScriptDelay(EAssetOperation::LoadAsset, ChestArt, 50);
    chestModel.OnOpen();
    scene.Frames(2);
    chestModel.OnClose();
    EXPECT_EQ(opener.backs, 1);
    EXPECT_FALSE(chestModel.HoldsBackground());
    EXPECT_FALSE(Overlay());
    // Enough frames for the delayed load to have ended, so a result that still got through would
    // be seen.
    scene.Frames(80);
    // The load's end shows nothing any more.
    EXPECT_EQ(chest.Background.Value(), nullptr);
    EXPECT_FALSE(Overlay());
}

TEST_F(Offers, AHideByAnyOtherMeansAlsoGivesTheArtBack) {
    chestModel.OnOpen();
    scene.Frames(3);
    ASSERT_NE(chest.Background.Value(), nullptr);
    // Gives back the art without asking the window opener to go back, since in this case the
    // window is already being hidden by something else.
    chestModel.ReleaseBackground();
    EXPECT_EQ(chest.Background.Value(), nullptr);
    EXPECT_FALSE(chestModel.HoldsBackground());
    EXPECT_EQ(opener.backs, 0);
}

TEST_F(Offers, ThePurchaseClosesTheChestOfferWhateverItsResult) {
    // The catalogue hands out its general product type; the cast is valid because the fixture
    // stored a Product under this id.
    const Product& upgrade = static_cast<const Product&>(*products.Get(Trade::ProductId("Product.Chest.Upgrade.Vip")));
    for (const EPurchaseResult result :
         {EPurchaseResult::Failure, EPurchaseResult::NotEnoughCurrency, EPurchaseResult::Success}) {
        // The counter is not reset between passes, so each result is measured from here: unchanged
        // after the buy, one more after the answer.
        const int backs = opener.backs;
        chestModel.OnOpen();
        scene.Frames(3);
        // Differs from the motorcycle offer, where a failed purchase keeps the window open.
        chestModel.OnBuy();
        ASSERT_EQ(purchaser.asked.back(), "Product.Chest.Upgrade.Vip");
        EXPECT_EQ(opener.backs, backs);
        purchaser.Answer(upgrade, result);
        EXPECT_EQ(opener.backs, backs + 1) << static_cast<int>(result);
        EXPECT_FALSE(chestModel.HoldsBackground());
    }
}

// The handler follows the window reported to it last. With none it accepts nothing, with the main
// window it accepts, with the chest offer it is in progress and refuses further messages, and with
// null it is idle and refuses again.
TEST_F(Offers, TheChestOfferMessageWaitsForTheMainWindowAndOpensWithItsStation) {
    Ecs::DeferredMessage::ChestOfferDeferredMessageHandler handler(opener);
    DeferredMessageContext messages;
    DeferredMessageEntity* message = messages.CreateEntity();
    message->AddStation(Stations::StationId("Station.Chest"));
    Support::Windows::MainWindow main;
    Ui::Store::ChestOfferWindow offer;

    EXPECT_FALSE(handler.Accept(*message));
    handler.OnWindowChange(&main);
    EXPECT_TRUE(handler.Accept(*message));
    // Accepting alone starts nothing; progress is tied to the offer window being reported as open.
    EXPECT_FALSE(handler.InProgress());
    handler.Apply(*message);
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::Store::ChestOfferWindow>());
    EXPECT_EQ(opener.requests[0].openType, Tarvesk::Windows::EOpenWindowType::Default);

    handler.OnWindowChange(&offer);
    EXPECT_TRUE(handler.InProgress());
    EXPECT_FALSE(handler.Accept(*message));
    handler.OnWindowChange(nullptr);
    EXPECT_FALSE(handler.InProgress());
    EXPECT_FALSE(handler.Accept(*message));

    // This message has no station, and the offer can't be opened without one, so applying it
    // throws instead of opening an empty window.
    DeferredMessageEntity* bare = messages.CreateEntity();
    EXPECT_THROW(handler.Apply(*bare), Platform::Exception);
}

TEST_F(Offers, TheChestWindowHandsItsStationToTheContent) {
    // Declared before the window, which keeps a pointer to it, and so destroyed after it.
    struct Content final : Ui::Store::IChestOfferWindowContent {
        void AddControllers(Ui::Store::ChestOfferWindow::Panels&) override {}
        void OnWindowOpen(const Stations::StationId& station) override { opened.push_back(station.Value()); }
        std::vector<std::string> opened;
    } content;
    Ui::Store::ChestOfferWindow window({&content});
    window.Open(Stations::StationId("Station.Chest"));
    EXPECT_EQ(window.Name(), "ChestOfferPanel");
    // The window also publishes the station as plain text, beside handing it to each content.
    EXPECT_EQ(window.Opened.Value(), "Station.Chest");
    EXPECT_EQ(content.opened, std::vector<std::string>{"Station.Chest"});
}

// Two stages set before one run give one redraw, not two. A second run with nothing new gives
// none, and an entity that only gets an alias does not count as a stage change.
TEST_F(Offers, AStageChangeRedrawsTheChestPanelOncePerBatch) {
    StructureContext structures;
    Ui::Organizers::ChestDescriptionPresenter description;
    int redraws = 0;
    description.OnRefresh.Subscribe(Dudero::Delegate<void()>::Of(description, [&redraws] { ++redraws; }));
    Ui::Offers::ChestStageChangeSystem system({description}, structures);
    structures.CreateEntity()->AddStage(Ecs::Structures::EStructureStage::Default);
    structures.CreateEntity()->AddStage(Ecs::Structures::EStructureStage::Vip);
    system.Execute();
    EXPECT_EQ(redraws, 1);
    system.Execute();
    EXPECT_EQ(redraws, 1);
    structures.CreateEntity()->AddAlias("Mine");
    system.Execute();
    EXPECT_EQ(redraws, 1);
}

// The motorcycle offer --------------------------------------------------------------------------------

TEST_F(Offers, TheMotorcycleShowsTheVipArtAndItsPriceOnceLoaded) {
    int loaded = 0;
    motorcycle.BackgroundLoaded.Subscribe(Dudero::Delegate<void()>::Of(motorcycle, [&loaded] { ++loaded; }));
    motorcycleModel.Initialize();
    // The price stays empty until the art has arrived, so both appear together.
    EXPECT_EQ(motorcycle.OfferPrice.Value(), "");
    scene.Frames(3);
    EXPECT_EQ(loaded, 1);
    ASSERT_NE(motorcycle.Background.Value(), nullptr);
    EXPECT_EQ(motorcycle.Background.Value()->Name(), "moto");
    EXPECT_EQ(motorcycle.OfferPrice.Value(), "150");
}

TEST_F(Offers, AFailedMotorcyclePurchaseLeavesTheWindowOpenWithItsArt) {
    motorcycleModel.Initialize();
    scene.Frames(3);
    // Nothing is reopened between the passes: after a failure the same showing must accept another
    // purchase, up to the successful one below.
    for (const EPurchaseResult result : {EPurchaseResult::Failure, EPurchaseResult::NotEnoughCurrency}) {
        motorcycleModel.Purchase();
        store.Answer(result);
        EXPECT_EQ(opener.backs, 0);
        EXPECT_TRUE(motorcycleModel.HoldsBackground());
        EXPECT_NE(motorcycle.Background.Value(), nullptr);
    }
    motorcycleModel.Purchase();
    EXPECT_EQ(store.asked.back(), "Product.Motorcycle");
    store.Answer(EPurchaseResult::Success);
    // Success is the only result here that closes the window, and closing also gives back the art.
    EXPECT_EQ(opener.backs, 1);
    EXPECT_FALSE(motorcycleModel.HoldsBackground());
    EXPECT_EQ(motorcycle.Background.Value(), nullptr);
}

TEST_F(Offers, ClosingTheMotorcycleOfferBeforeTheArtLoadedReleasesTheLoad) {
    scene.engine.assets.ScriptDelay(EAssetOperation::LoadAsset, MotorcycleArt, 50);
    motorcycleModel.Initialize();
    scene.Frames(2);
    motorcycleModel.Close();
    EXPECT_EQ(opener.backs, 1);
    EXPECT_FALSE(motorcycleModel.HoldsBackground());
    // Runs past the delayed load; an arrival after the close must not put the art back on the
    // presenter.
    scene.Frames(80);
    EXPECT_EQ(motorcycle.Background.Value(), nullptr);
}

TEST_F(Offers, AShowingWithoutACloseGivesTheEarlierArtBackFirst) {
    motorcycleModel.Initialize();
    scene.Frames(3);
    // Taken with one showing's art loaded. The same count after a second showing means that the
    // earlier load was released and not added to.
    const std::size_t loads = scene.engine.assets.LoadedAssetCount();
    motorcycleModel.Initialize();
    scene.Frames(3);
    EXPECT_TRUE(motorcycleModel.HoldsBackground());
    EXPECT_EQ(scene.engine.assets.LoadedAssetCount(), loads);
    EXPECT_NE(motorcycle.Background.Value(), nullptr);
}

// The travel discount ---------------------------------------------------------------------------------

struct Location {
    int cost = 0;
    bool hasTravelCost() const { return true; }
    // Mirrors the shape of a component: the cost calculation is handed this plain struct in place
    // of an entity, and reads hasTravelCost() and travelCost().Value from it.
    struct Cost {
        int Value;
    };
    Cost travelCost() const { return {cost}; }
};

struct Discount : ::testing::Test {
    Discount() {
        // Creates the player entity, so it must come before playerEntity() is used on the next
        // line.
        shared.isPlayer(true);
        // The neutral multiplier, from which the tests can see whether the system changed it.
        shared.playerEntity()->AddTravelCostMultiplier(1.0f);
    }
    float Multiplier() { return shared.playerEntity()->travelCostMultiplier().Value; }

    SharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
    Ui::Offers::MotorcycleAddedSetTravelCostMultiplierSystem system{provider};
};

TEST_F(Discount, TheMotorcycleOwnedHalvesEveryTripRoundedDown) {
    shared.SetMotorcycle(true);
    system.Execute();
    EXPECT_FLOAT_EQ(Multiplier(), 0.5f);
    // Each pair is the full cost and the cost paid. Half of 3 is 1.5 and becomes 1, 5 becomes 2,
    // and a trip that costs 1 becomes free.
    const std::pair<int, int> trips[] = {{3, 1}, {5, 2}, {1, 0}, {20, 10}};
    for (const auto& [cost, paid] : trips)
        EXPECT_EQ(Ecs::Shared::SharedContextExtensions::GetTravelCostToLocation(shared, Location{cost}), paid) << cost;
}

TEST_F(Discount, NoMotorcycleChangesNothing) {
    shared.SetMotorcycle(false);
    system.Execute();
    EXPECT_FLOAT_EQ(Multiplier(), 1.0f);
    // Replacing false with false is still a change the system may react to, so the value itself
    // has to be checked, not just the fact that it was set.
    shared.ReplaceMotorcycle(false);
    system.Execute();
    EXPECT_FLOAT_EQ(Multiplier(), 1.0f);
}

TEST_F(Discount, WithoutThePlayerTheDiscountWaitsWithOneError) {
    // Without the player there is no multiplier to change. The system must get through this with a
    // logged error and no exception.
    shared.playerEntity()->Destroy();
    Platform::LogCapture capture;
    shared.SetMotorcycle(true);
    system.Execute();
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
}

} // namespace
