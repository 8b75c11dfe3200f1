// The need-item prompt over the project's Storage and Offers contexts, a recording popup builder
// and window opener, the real popup filler over a store that keeps its purchases, and recording
// statistics and analytics.

#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "economy/offers/tools/ToolOfferWindow.h"
#include "economy/store/IStore.h"
#include "economy/store/OnlyShopWindow.h"
#include "economy/store/ProductAliasTable.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "progression/quests/deferred/handlers/EffectDeferredMessageHandlers.h"
#include "progression/quests/deferred/handlers/OpenNeedCraftItemProcessor.h"
#include "services/analytics/AnalyticsController.h"
#include "support/economy/MethodProduct.h"
#include "support/items/FakeItems.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/filler/PopupFillerProcessor.h"
#include "ui/framework/popups/filler/StoreStandIns.h"
#include "ui/framework/windows/common/IShopOpener.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ecs::DeferredMessage::OpenNeedCraftItemData;
using Ecs::Offers::EOfferState;
using Storekeeper::Tools::EToolType;
using Zelk::Storekeeper::ItemId;

// Feeds need-item records to the processor over in-memory contexts and recording doubles, then
// checks which outcome follows. An item in the inventory leads to nothing, one in storage to the
// shop window, an available tool offer to its window once per processor, and the rest to a
// craft-or-buy popup. The fixture registers one spade as tool, item, product and offer setting;
// each test adds offers, mail or counts before it executes a record. Results are read from the
// window requests and flushed popups, and a popup's actions are run by hand to reach the store,
// the craft opener and the statistics.
class CountingPlayerInventory final : public Ecs::Storekeeper::IPlayerInventory {
public:
    // Adding and removing throw, so a test fails loudly if the prompt tries to change the
    // inventory.
    Ecs::Storekeeper::AddResult Add(const ItemId&, std::int32_t) override { throw std::logic_error("not used"); }
    void Remove(const ItemId&, std::int32_t) override { throw std::logic_error("not used"); }
    std::int32_t Count(const ItemId& item) override {
        // An item missing from the map counts as zero, and find() keeps a query from inserting an
        // entry.
        const auto found = counts.find(item.Value());
        return found == counts.end() ? 0 : found->second;
    }
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const ItemId&) override { return Zelk::Storekeeper::ItemInstanceId(); }
    std::map<std::string, std::int32_t> counts;
};

class Tools final : public Storekeeper::Tools::IToolDatabase {
public:
    using Row = Zelk::Storekeeper::RecordPtr<Storekeeper::Tools::ToolItem>;
    // The map and the list share one row object. Adding an id again replaces its map entry and
    // appends another row to the list.
    void Add(const std::string& id, EToolType type) {
        auto tool = std::make_shared<Storekeeper::Tools::ToolItem>();
        tool->TypeId = type;
        byId[id] = tool;
        all.push_back(tool);
    }
    // at() throws for an unknown id, so a caller has to ask Has() first.
    const Row& Get(const ItemId& id) const override { return byId.at(id.Value()); }
    const std::vector<Row>& All() const override { return all; }
    bool Has(const ItemId& id) const override { return byId.contains(id.Value()); }
    std::map<std::string, Row> byId;
    std::vector<Row> all;
};

// An item of that level, its picture its kind's.
Zelk::Storekeeper::Item Leveled(const std::string& id, std::int32_t level) {
    Zelk::Storekeeper::Item item = Support::Items::Kind(id, 1);
    // The picture id differs from the item id, so a test can tell which one reaches the icon:
    // "Tool.Spade" gets "Tool.Spade.Type".
    item.TypeId = ItemId(id + ".Type");
    item.Level = level;
    return item;
}

// Keeps every purchase for the test.
class HeldStore final : public Trade::IStore {
public:
    bool IsAffordable(const Trade::ProductId&) override { return true; }
    // Goes through the overload with a quantity, so both forms of purchase end in the same list.
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override { Buy(id, 1, std::move(callback)); }
    // Just the product id is kept. The callback is dropped without being called, so a purchase
    // never reports back to its buyer.
    void Buy(const Trade::ProductId& id, std::int32_t, Trade::PurchaseCallback) override {
        bought.push_back(id.Value());
    }
    std::vector<std::string> bought;
};

// The four ways of opening raise one shared counter, whatever category or product they were given.
class ShopCalls final : public Ui::IShopOpener {
public:
    void Open(Callback, Trade::EProductCategory) override { ++calls; }
    void OpenQueued(Callback, Trade::EProductCategory) override { ++calls; }
    void Open(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override { ++calls; }
    void OpenQueued(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override { ++calls; }
    void Back() override {}
    int calls = 0;
};

// Records the item ids passed by the craft button, in order of the calls.
class Crafts final : public Ui::Windows::IBlueprintWindowOpener {
public:
    void OpenBlueprintOf(const std::string& itemId) override { opened.push_back(itemId); }
    std::vector<std::string> opened;
};

class NullCurrencyAnalytics final : public Support::Analytics::NullPurchaseCurrencyAnalytics {};

const std::string Spade = "Tool.Spade";
// The offer's product is separate from "Product.Tool.Spade", the one the popup's buy button
// purchases.
const std::string SpadeOffer = "Product.Offer.Spade";

class NeedItemPrompt : public ::testing::Test {
protected:
    NeedItemPrompt() {
        // The item's name replaces {0}. It is looked up under the item id followed by ".Name",
        // which is why the next entry is keyed that way.
        texts.texts["Ui.Blueprints.NeedItemFormat"] = "Нужна {0}!";
        texts.texts[Spade + ".Name"] = "лопата";
        tools.Add(Spade, EToolType::Spade);
        items.AddKind(Leveled(Spade, 2));
        // The price has a fraction on purpose: 49.99 tells truncation (49) from rounding (50). The
        // outcome names the spade, and the popup takes its icon and stars from that item.
        products.Add(
            Trade::ProductId("Product." + Spade),
            std::make_shared<Support::Economy::MethodProduct>(
                "Product." + Spade, Trade::EPurchaseMethod::Currency, 49.99,
                Trade::Outcome(Trade::ItemRecord{Trade::TradeItemId(Spade), Trade::ETradeItemType::Item, "", 1})));
        // Ties the spade's tool type to the offer's product id. Offer() puts the same id on its
        // entity, so the two must agree for the prompt to find the offer.
        Ui::Offers::Database::ToolProductSettingsEntry entry;
        entry.Type = EToolType::Spade;
        entry.Id = Trade::ProductId(SpadeOffer);
        settings.Tools.push_back(entry);
    }

    // Each call adds another offer entity for the spade. The reference lets a test check
    // afterwards that the prompt left the state alone.
    OffersEntity& Offer(EOfferState state = EOfferState::Available) {
        OffersEntity& offer = *contexts.offers().CreateEntity();
        offer.AddProductId(Trade::ProductId(SpadeOffer));
        offer.AddOfferState(state);
        return offer;
    }
    // Mail lives in the storage context and leaves the inventory counts untouched, so a mailed
    // item still counts as not held.
    void Mail(const std::string& item, std::int32_t quantity) {
        StorageEntity& entry = *contexts.storage().CreateEntity();
        entry.AddItemId(ItemId(item));
        entry.AddQuantity(quantity);
    }
    // The suitable item differs from the needed one, so the tests can see that crafting uses
    // "Tool.Spade.Best" while buying uses "Product.Tool.Spade".
    static OpenNeedCraftItemData Need(bool ignoreOffer = false) {
        return OpenNeedCraftItemData(ItemId(Spade), ItemId(Spade + ".Best"), ignoreOffer, 1);
    }
    // A new scene's prompt.
    std::unique_ptr<Ecs::DeferredMessage::OpenNeedCraftItemProcessor> Scene() {
        // A new processor forgets that an offer was opened, while contexts, statistics and
        // analytics belong to the fixture and carry over. Two calls in one test therefore act as
        // two scenes of the same player.
        return std::make_unique<Ecs::DeferredMessage::OpenNeedCraftItemProcessor>(
            Ecs::DeferredMessage::OpenNeedCraftItemProcessorNeeds{inventory, storage, offers, popup, windows, settings,
                                                                  tools, filler, texts, products, items, analytics,
                                                                  statistics});
    }
    std::vector<std::string> Opened() const {
        std::vector<std::string> opened;
        for (const auto& request : windows.requests) opened.push_back(request.type.Name());
        return opened;
    }
    template <typename TBlock>
    TBlock& Block(std::size_t index) {
        // Looks in the latest flushed popup, counting blocks from zero. An index past the end
        // throws from at(), and a block of another type throws below, so a wrong layout ends the
        // test instead of dereferencing null.
        auto* block = dynamic_cast<TBlock*>(popup.flushed.back().data->Blocks.at(index).get());
        if (block == nullptr) throw std::logic_error("block " + std::to_string(index) + " is of another kind");
        return *block;
    }
    // Does what a press of the button would trigger, running the actions in their stored order.
    static void Run(const Ui::Popup::PopupActions& actions) {
        for (const auto& action : actions) action();
    }

    ::Contexts contexts;
    ::Shared::StorageContextProvider storage{contexts};
    ::Shared::OffersContextProvider offers{contexts};
    CountingPlayerInventory inventory;
    PopupTests::RecordingPopupBuilder popup;
    Support::Windows::RecordingWindowOpener windows;
    Ui::Offers::Database::OfferSettingsDatabase settings;
    Tools tools;
    Support::Items::CountingItemsDatabase items;
    TradeImplementation::ProductDatabase products;
    Testing::TextTable texts;
    HeldStore store;
    ShopCalls shop;
    Crafts crafts;
    NullCurrencyAnalytics currencyAnalytics;
    TradeImplementation::ProductAliasTable aliases;
    // Takes the shop, store, products, crafts, analytics, offers and aliases declared above.
    // Members are constructed in declaration order, so it has to stay below them.
    Ui::Windows::PopupFillerProcessor filler{shop, store, products, crafts, currencyAnalytics, offers, aliases};
    Support::Analytics::EntryStatistics statistics;
    Support::Analytics::RecordingAnalyticsProvider provider;
    Platform::Engine::EngineTime time;
    // Must follow the provider and the clock it is built from.
    Zelk::Analytics::AnalyticsController analytics{provider, time};
};

TEST_F(NeedItemPrompt, AnItemFoundMeanwhileShowsNothing) {
    // An available offer is present too, so the empty results show that holding the item is
    // checked before offers.
    Offer();
    inventory.counts[Spade] = 1;
    Scene()->Execute(Need());
    EXPECT_TRUE(windows.requests.empty());
    EXPECT_TRUE(popup.flushed.empty());
}

TEST_F(NeedItemPrompt, AnItemInTheMailboxOpensTheShopOnTheMailEvenWithAnOffer) {
    OffersEntity& offer = Offer();
    // One mailed spade is enough to choose the shop, although the offer created above could open
    // as well.
    Mail(Spade, 1);
    Scene()->Execute(Need());
    ASSERT_EQ(windows.requests.size(), 1u);
    EXPECT_TRUE(windows.requests[0].type.Is<Ui::Store::OnlyShopWindow>());
    // The argument is recognised by part of its type's name: a product category, not a single
    // product.
    EXPECT_NE(windows.requests[0].argumentType.find("EProductCategory"), std::string::npos);
    EXPECT_EQ(windows.requests[0].openType, Tarvesk::Windows::EOpenWindowType::Default);
    EXPECT_TRUE(popup.flushed.empty());
    // The offer is untouched, and its show counter was not even created.
    EXPECT_EQ(offer.offerState().State, EOfferState::Available);
    EXPECT_FALSE(statistics.HasEntry("Offer.Tools.ShowCount." + SpadeOffer));
}

TEST_F(NeedItemPrompt, TheFirstNeedOpensTheOfferAndCountsTheNextInTheScenePopsUpANewSceneOffersAgain) {
    Offer();
    // Kept in a variable because the once-a-scene memory lives in the processor; the second need
    // below must reach the same object.
    auto scene = Scene();
    scene->Execute(Need());
    EXPECT_EQ(Opened(), std::vector<std::string>{Ui::WindowTypeKey::Of<Ui::Offers::ToolOfferWindow>().Name()});
    EXPECT_EQ(statistics.GetEntry("Offer.Tools.ShowCount." + SpadeOffer).Count, 1);
    // The opening is reported with its running number as text: "1" here and "2" after the second
    // scene, the same as the show counter.
    EXPECT_EQ(analytics.GetValue("Offer.Tools"), "AutoOpen");
    EXPECT_EQ(analytics.GetValue("Offer.Tools.Value"), "1");
    EXPECT_TRUE(popup.flushed.empty());

    // The offer is still available, but this processor has already opened it. The request count
    // stays at one and the popup comes up instead.
    scene->Execute(Need());
    EXPECT_EQ(windows.requests.size(), 1u);
    ASSERT_EQ(popup.flushed.size(), 1u);

    // A fresh processor opens the offer again, and the counter goes on from 1 to 2 because the
    // statistics outlive the scene.
    Scene()->Execute(Need());
    EXPECT_EQ(windows.requests.size(), 2u);
    EXPECT_EQ(statistics.GetEntry("Offer.Tools.ShowCount." + SpadeOffer).Count, 2);
    EXPECT_EQ(analytics.GetValue("Offer.Tools.Value"), "2");
}

TEST_F(NeedItemPrompt, NoOfferOpensForAnIgnoringRecordANonToolOrAnOfferNoLongerAvailable) {
    struct Case {
        const char* name;
        bool ignore;
        bool tool;
        bool offer;
        EOfferState state;
    };
    // Each row spoils one condition for opening the offer and leaves the others fulfilled. All of
    // them must fall back to exactly one popup.
    for (const Case& c : {Case{"ignored", true, true, true, EOfferState::Available},
                          Case{"not a tool", false, false, true, EOfferState::Available},
                          Case{"no offer entity", false, true, false, EOfferState::Available},
                          Case{"bought", false, true, true, EOfferState::Bought},
                          Case{"refused", false, true, true, EOfferState::Refused}}) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so whatever the previous row left is cleared first. A
        // leftover available offer, for example, would open its window in the "no offer entity"
        // row.
        contexts.offers().DestroyAllEntities();
        windows.requests.clear();
        popup.flushed.clear();
        // Emptying the map makes Has() answer false, which is what "not a tool" means here.
        tools.byId.clear();
        if (c.tool) tools.Add(Spade, EToolType::Spade);
        if (c.offer) Offer(c.state);
        Scene()->Execute(Need(c.ignore));
        EXPECT_TRUE(windows.requests.empty());
        EXPECT_EQ(popup.flushed.size(), 1u);
    }
}

TEST_F(NeedItemPrompt, ThePopupOffersCraftOrBuyAtTheTruncatedPrice) {
    // No offer entity exists, so the prompt goes straight to the popup.
    Scene()->Execute(Need());
    ASSERT_EQ(popup.flushed.size(), 1u);
    EXPECT_TRUE(popup.flushed[0].showImmediate);
    EXPECT_FALSE(popup.flushed[0].isSingle);
    // The printed order gives the indices used below: the icon is 0, the stars 1, the texts 2 and
    // 3, craft 4, buy 5 and close 6.
    EXPECT_EQ(popup.flushed[0].data->ToString(),
              "[Icon][Stars][Text][Text][Button][PriceButton][CloseButton][Background]");
    EXPECT_EQ(Block<Ui::Popup::IconPopupBlock>(0).IconId, Spade + ".Type");
    EXPECT_EQ(Block<Ui::Popup::StarsPopupBlock>(1).Level, 2);
    // "лопата" is put into "Нужна {0}!" and the whole line is raised to upper case, Cyrillic
    // letters included.
    EXPECT_EQ(Block<Ui::Popup::TextPopupBlock>(2).Label, (Ui::Windows::PopupText{"НУЖНА ЛОПАТА!", true}));
    EXPECT_EQ(Block<Ui::Popup::TextPopupBlock>(3).Label.Text, "Ui.Blueprint.NeedTool.BuyOrCraft");
    auto& craft = Block<Ui::Popup::ButtonPopupBlock>(4);
    EXPECT_EQ(craft.Label.Text, "Ui.Buttons.ToCraft");
    EXPECT_EQ(craft.Style, Ui::Styles::EUiButtonType::BlackOrange);
    // This block prints as PriceButton, yet the cast to ButtonPopupBlock succeeds, so the label,
    // style and actions can be checked as for the craft button.
    auto& buy = Block<Ui::Popup::ButtonPopupBlock>(5);
    EXPECT_EQ(buy.Label.Text, "Ui.Buttons.Buy");
    EXPECT_EQ(buy.Style, Ui::Styles::EUiButtonType::Orange);
    EXPECT_EQ(buy.Icon, "Pack.Currency.Coin");
    // The price of 49.99 loses its fraction.
    EXPECT_EQ(buy.Count, 49);
    EXPECT_EQ(buy.SoundId, Audio::SoundId("Coins"));

    Run(craft.Actions);
    EXPECT_EQ(crafts.opened, std::vector<std::string>{Spade + ".Best"});
    Run(buy.Actions);
    EXPECT_EQ(store.bought, std::vector<std::string>{"Product." + Spade});
    // Neither crafting nor buying counts as closing. The entry first appears when the close
    // button's actions run.
    EXPECT_FALSE(statistics.HasEntry("NeedCraftClosed"));
    Run(Block<Ui::Popup::ClosePopupBlock>(6).Actions);
    EXPECT_EQ(statistics.GetEntry("NeedCraftClosed").Count, 1);
}

TEST_F(NeedItemPrompt, AProductThatGivesNothingPopsUpWithoutIconAndStarsWithOneError) {
    // Unlike the spade's product, this one is given no outcome, and no item is registered for the
    // rope, so there is nothing to take an icon or a level from.
    products.Add(Trade::ProductId("Product.Tool.Rope"), std::make_shared<Support::Economy::MethodProduct>(
                                                            "Product.Tool.Rope", Trade::EPurchaseMethod::Currency, 5));
    // Has to exist before the prompt runs in order to catch its error.
    Platform::LogCapture log;
    Scene()->Execute(OpenNeedCraftItemData(ItemId("Tool.Rope"), ItemId("Tool.Rope"), 1));
    ASSERT_EQ(popup.flushed.size(), 1u);
    EXPECT_EQ(popup.flushed[0].data->ToString(), "[Text][Text][Button][PriceButton][CloseButton][Background]");
    // Asserted, because the next line reads the last log line and needs one to be there.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().back().text.find("Product.Tool.Rope"), std::string::npos);
}

TEST_F(NeedItemPrompt, ATradeItemRecordIsNotImplementedAndAnEmptyOneIsIgnored) {
    auto scene = Scene();
    try {
        // A record made from a trade item carries no item id, and the prompt answers it with an
        // exception instead of doing nothing.
        scene->Execute(OpenNeedCraftItemData(Trade::TradeItemId("Coins"), 5));
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(error.Message(), "No implementation for [TradeItemId]");
    }
    // A default record returns quietly, and the same processor still works after the exception
    // above.
    scene->Execute(OpenNeedCraftItemData());
    EXPECT_TRUE(windows.requests.empty());
    EXPECT_TRUE(popup.flushed.empty());
}

TEST_F(NeedItemPrompt, TheMessageHandlerHandsItsRecordToThePromptAndRefusesAMessageWithoutOne) {
    auto scene = Scene();
    // The handler is given the processor by reference, so the scene is declared first and outlives
    // it.
    Ecs::DeferredMessage::OpenNeedCraftDeferredMessageHandler needCraft(*scene);
    DeferredMessageEntity& bare = *contexts.deferredMessage().CreateEntity();
    try {
        // This message was never given a record; the handler throws instead of passing nothing on.
        needCraft.Apply(bare);
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(error.Message(), "Inconsistent data!");
    }
    DeferredMessageEntity& message = *contexts.deferredMessage().CreateEntity();
    // The message shares ownership of its own copy of the record.
    message.AddOpenNeedCraftItemData(std::make_shared<OpenNeedCraftItemData>(Need()));
    needCraft.Apply(message);
    // No offer entity was created, so a record that reaches the prompt shows itself as one popup.
    EXPECT_EQ(popup.flushed.size(), 1u);
}

TEST(NeedItemData, TheThreeConstructorsFillTheirFields) {
    // Without the flag argument, IsIgnoreOffer is false and the number goes to Count.
    const OpenNeedCraftItemData item(ItemId("A"), ItemId("B"), 2);
    EXPECT_EQ(item.ItemId.Value(), "A");
    EXPECT_EQ(item.SuitableItemId.Value(), "B");
    EXPECT_EQ(item.Count, 2);
    EXPECT_FALSE(item.IsIgnoreOffer);
    EXPECT_TRUE(item.TradeItemId.Value().empty());
    // The trade item form leaves both item ids without a value, while the item form leaves the
    // trade item id empty. A record thus names one kind or the other.
    const OpenNeedCraftItemData trade(Trade::TradeItemId("Coins"), 3);
    EXPECT_FALSE(trade.ItemId.HasValue());
    EXPECT_FALSE(trade.SuitableItemId.HasValue());
    EXPECT_EQ(trade.TradeItemId.Value(), "Coins");
    EXPECT_EQ(trade.Count, 3);
    // The flag stands before the count, so the two must not be swapped: bool and integer convert
    // into each other silently.
    const OpenNeedCraftItemData ignoring(ItemId("A"), ItemId("B"), true, 4);
    EXPECT_TRUE(ignoring.IsIgnoreOffer);
    EXPECT_EQ(ignoring.Count, 4);
}

} // namespace
