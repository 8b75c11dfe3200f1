// The aura popup over fakes of the player's goods, the store and the formatter: which blocks it
// shows for each kind of cure, what using a cure counts, and what buying the heal product does.

#include "economy/store/ProductAliasTable.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "items/configuration/ConsumableItem.h"
#include "items/entities/builders/ItemCreateCommands.h"
#include "items/entities/inventory/PlayerInventoryInteraction.h"
#include "platform/core/Exception.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "support/core/StillClock.h"
#include "support/items/FakeItemEntities.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "support/ui/framework/popups/PricedProduct.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/ItemPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/popups/filler/PopupFillerProcessor.h"
#include "ui/framework/popups/filler/StoreStandIns.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/guidance/auras/AuraAnalytics.h"
#include "ui/guidance/auras/AuraInfoPopupProcessor.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Storekeeper::EContainerType;
using Ecs::Umpire::AuraId;
using Ecs::Umpire::EPenaltyType;
using Storekeeper::EConsumableParameter;
using Trade::EPurchaseResult;
using Ui::Popup::EPopupBlock;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;
using Entry = Ecs::Umpire::PenaltiesTypes::Entry;

// The id given to the player entity in the fixture, and the one expected as the character whenever
// a cure is used.
const InstanceId Player(1);

// Names what it was asked for, so a block shows which texts went through the formatter.
class MarkingBbCode final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return "P(" + std::string(value) + ")"; }
    std::string Localize(std::string_view domainKey) override {
        // The one key answered with a template, so a test can see both placeholders filled. With
        // the thirst aura and a water bottle it becomes "L(Penalty.Thirst.0.Header) is cured by
        // L(WaterBottle.Name)".
        if (domainKey == "Penalty.Consumable.Description") return "{0} is cured by {1}";
        return "L(" + std::string(domainKey) + ")";
    }
    std::string Localize(std::string_view domain, std::string_view key) override {
        return "L(" + std::string(domain) + "." + std::string(key) + ")";
    }
};

// Answers each lookup as missing while carrying the key, with domain and key joined by a dot, so
// no test depends on real translations.
class KeyLocalization final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view domainKey) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(domainKey));
    }
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(domain) + "." + std::string(key));
    }
};

class TradeCounts final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] += quantity; }
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override {
        counts[id.Value()] -= quantity;
        // Logged with its size, such as "WaterBottle 1", because the final count alone could not
        // tell two removals of one from a single removal of two.
        removals.push_back(id.Value() + " " + std::to_string(quantity));
    }
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] = quantity; }
    std::int32_t Count(const Trade::TradeItemId& id) const override {
        const auto found = counts.find(id.Value());
        // An id that was never added counts as zero, and asking for it leaves no entry behind.
        return found != counts.end() ? found->second : 0;
    }
    bool Has(const Trade::TradeItemId& id) const override { return counts.count(id.Value()) != 0; }
    // Empty whatever the counts hold; the tests here go by Count and the removal log.
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return {}; }
    std::map<std::string, std::int32_t> counts;
    std::vector<std::string> removals;
};

// A purchase puts the product's outcome in the trade inventory, as the store does, then answers
// with the result the test chose.
class AnsweringStore final : public Trade::IStore {
public:
    AnsweringStore(const TradeImplementation::IProductDatabase& products, TradeCounts& trade)
        : _products(products), _trade(trade) {}
    bool IsAffordable(const Trade::ProductId&) override { return true; }
    // The goods arrive before the callback runs, because the buyer's completion handler takes them
    // back out of the trade inventory. The callback runs inside this call, so a test can check the
    // results as soon as the buy action returns.
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override {
        bought.push_back(id.Value());
        if (answer == EPurchaseResult::Success)
            for (const Trade::ItemRecord& record : _products.Get(id)->Outcome().List)
                _trade.Add(record.Id, record.Quantity);
        callback(id, answer);
    }
    // The quantity is dropped: this overload buys a single product, just as the one above does.
    void Buy(const Trade::ProductId& id, std::int32_t, Trade::PurchaseCallback callback) override {
        Buy(id, std::move(callback));
    }
    // Chosen by the test before the purchase. With anything but Success the callback still runs,
    // but the trade inventory is left untouched.
    EPurchaseResult answer = EPurchaseResult::Success;
    std::vector<std::string> bought;

private:
    const TradeImplementation::IProductDatabase& _products;
    TradeCounts& _trade;
};

// Logs what was asked for, as in "Open Coins", and lets go of the callbacks without calling them,
// so code that waits for the shop to answer would not go on here.
class ShopCalls final : public Ui::IShopOpener {
public:
    void Open(Callback, Trade::EProductCategory category) override {
        calls.push_back("Open " + Trade::ToString(category));
    }
    void OpenQueued(Callback, Trade::EProductCategory category) override {
        calls.push_back("Queued " + Trade::ToString(category));
    }
    void Open(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("Open " + product.Value());
    }
    void OpenQueued(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("Queued " + product.Value());
    }
    void Back() override { calls.push_back("Back"); }
    std::vector<std::string> calls;
};

// The player's goods: one item entity per kind, with its count.
class Goods final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    explicit Goods(Support::Items::FakeItemEntities& factory) : _factory(factory) {}
    // Makes a new entity for the kind and points the map at it, so holding a kind twice replaces
    // the count instead of adding to it.
    void Hold(const std::string& kind, std::int32_t count) {
        ItemsEntity& item = _factory.Make(ItemId(kind));
        item.ReplaceQuantity(count);
        _held[kind] = &item;
    }
    // Echoes the request and stores nothing. What is held comes from Hold alone.
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override { return {item, quantity}; }
    void Remove(const ItemId& item, std::int32_t quantity) override {
        // A kind that is not held is passed over silently, and the count is not kept from going
        // below zero.
        if (ItemsEntity* held = Held(item)) held->ReplaceQuantity(held->quantity().Value - quantity);
    }
    // Reads the quantity from the item entity itself rather than from a number kept here. That is
    // how a use by Drink, which changes the same entity, shows up in the count.
    std::int32_t Count(const ItemId& item) override {
        ItemsEntity* held = Held(item);
        return held != nullptr ? held->quantity().Value : 0;
    }
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    // The instance id stays the same for as long as the kind is held, even when its quantity
    // falls, so a test can compare it after a use.
    ItemInstanceId Find(const ItemId& item) override {
        ItemsEntity* held = Held(item);
        return held != nullptr ? held->itemInstanceId().Value : ItemInstanceId::None();
    }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }

private:
    ItemsEntity* Held(const ItemId& item) {
        const auto found = _held.find(item.Value());
        return found != _held.end() ? found->second : nullptr;
    }
    Support::Items::FakeItemEntities& _factory;
    // Borrowed from the items context in which the factory makes them, so that context must
    // outlive the goods.
    std::map<std::string, ItemsEntity*> _held;
};

class ConsumableRows final : public ::Storekeeper::IConsumableItemsDatabase {
public:
    using Row = Zelk::Storekeeper::RecordPtr<::Storekeeper::ConsumableItem>;
    // Each call makes a row of its own with one parameter. Get returns the first row for an id, so
    // a second Add for the same item would not be seen there.
    void Add(const std::string& item, EConsumableParameter parameter, float amount) {
        auto row = std::make_shared<::Storekeeper::ConsumableItem>();
        row->ParentId = ItemId(item);
        row->Parameters->push_back({parameter, amount});
        _rows.push_back(std::move(row));
    }
    // Hands out a reference into the vector, which a later Add may move; the fixture therefore
    // adds its rows before any test asks. An unknown id throws, so code that cannot be sure has to
    // ask Has first.
    const Row& Get(const ItemId& id) const override {
        for (const Row& row : _rows)
            if (row->Parent() == id) return row;
        throw Platform::Exception("no consumable row " + id.Value());
    }
    const std::vector<Row>& All() const override { return _rows; }
    bool Has(const ItemId& id) const override {
        for (const Row& row : _rows)
            if (row->Parent() == id) return true;
        return false;
    }

private:
    std::vector<Row> _rows;
};

// Drinks one unit of whatever it is given: the held stack shrinks, a virtual cure is used up.
class Drink final : public Ecs::Storekeeper::IItemUseProvider {
public:
    // Accepts any item, so the choice of cure rests on the consumable rows and the goods, not on
    // this provider.
    bool IsUsable(const ItemsEntity&) override { return true; }
    void OnUse(InstanceId character, ItemsEntity& item) override {
        // Character and item are noted before the quantity changes, which tells a test who drank
        // which instance, and in what order.
        used.push_back({character, item.itemInstanceId().Value});
        item.ReplaceQuantity(item.quantity().Value - 1);
    }
    std::vector<std::pair<InstanceId, ItemInstanceId>> used;
};

// Makes the cure where it is asked to, and notes the owner and container it was asked for.
class VirtualCures final : public Ecs::Storekeeper::ICreateItemCommand {
public:
    explicit VirtualCures(Support::Items::FakeItemEntities& factory) : _factory(factory) {}
    // Accepts the virtual container alone, so a request to create the cure in another container
    // would not be taken up here.
    bool IsAccept(InstanceId, EContainerType type) const override { return type == EContainerType::Virtual; }
    ItemInstanceId Create(const ItemId& id, InstanceId owner, EContainerType) override {
        owners.push_back(owner);
        // Made by the same factory as the held goods, so the cure lives in the items context that
        // the interaction works on, yet it never enters Goods.
        made.push_back(_factory.Make(id).itemInstanceId().Value);
        return made.back();
    }
    std::vector<InstanceId> owners;
    std::vector<ItemInstanceId> made;

private:
    Support::Items::FakeItemEntities& _factory;
};

class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    // Adds up over the whole test and is not reset between popups, so expectations in a loop are
    // running totals.
    void IncrementValue(const std::string& key, double amount) override { counts[key] += amount; }
    std::map<std::string, double> counts;
};

// Stores bare pointers to its entries; the fixture's _rows own them.
class PenaltyRows final : public ::Databases::ADatabase<AuraId, const Entry*> {
public:
    PenaltyRows() : ADatabase("Ecs.Umpire.Penalties") {}
};

template <class TContext>
struct Indexed : TContext {
    // The indices have to exist before the members declared later are built over the context. The
    // base depends on the template parameter, so the inherited method is found only through
    // this->.
    Indexed() { this->InitializeEntityIndices(); }
};

// Wires the real popup, offer and filler to the fakes above. The members are built in the order
// they are declared and hold references to earlier ones, so moving a declaration can leave a later
// object with something not yet built.
class AuraPopup : public ::testing::Test {
protected:
    // Runs after all members exist, so the popup and the offer are constructed over empty
    // databases. They have to look rows up when asked and may not copy them at construction.
    AuraPopup() {
        GameEntity* player = game.CreateEntity();
        player->isPlayer(true);
        player->AddId(Player);
        // The amounts decide which drink is preferred: juice at 50 beats water at 30, while bread
        // touches hunger alone and so is no answer to a thirst condition.
        consumables.Add("WaterBottle", EConsumableParameter::Thirst, 30.0f);
        consumables.Add("Juice", EConsumableParameter::Thirst, 50.0f);
        consumables.Add("Bread", EConsumableParameter::Hunger, 40.0f);

        // Configures water, the weaker drink, as the cure. A popup showing juice therefore got it
        // from the goods and not from this row.
        Row("Penalty.Thirst.0", EPenaltyType::Thirst, EConsumableParameter::Thirst, {{ItemId("WaterBottle"), 2}},
            "Penalty.Thirst.Heal");
        Row("Penalty.Hunger.0", EPenaltyType::RumblingBelly, EConsumableParameter::Hunger, {{ItemId("Bread"), 1}}, "");
        // A cold aura with a thirst condition: drinks cure it, yet its type is neither thirst nor
        // hunger. This separates choosing the cure, which follows the condition, from counting it,
        // which follows the type.
        Row("Penalty.Cold.0", EPenaltyType::Cold, EConsumableParameter::Thirst, {{ItemId("Juice"), 1}}, "");
        // Has a condition that a drink would meet but lists no consumables, which is the case of a
        // popup without any cure block.
        Row("Penalty.Fear.0", EPenaltyType::Fear, EConsumableParameter::Thirst, {}, "");

        // The one product on sale: 20 coins for two water bottles.
        const Trade::ProductId coins("Product.Penalty.Thirst.Coins");
        products.Add(coins, std::make_shared<PopupTests::PricedProduct>(
                                coins.Value(), 20.0,
                                Trade::Outcome(Trade::ItemRecord{Trade::TradeItemId("WaterBottle"),
                                                                 Trade::ETradeItemType::Item, "WaterBottle", 2})));
        // The penalty row names an alias, not a product. This entry leads from
        // "Penalty.Thirst.Heal" to the coin product, and its method is what the cohort report
        // shows as Currency.
        aliases.Entries.push_back({});
        aliases.Entries.back().Alias = Trade::ProductAliasId("Penalty.Thirst.Heal");
        aliases.Entries.back().Product = coins;
        aliases.Entries.back().Method = Trade::EPurchaseMethod::Currency;
    }

    void Row(const std::string& id, EPenaltyType type, EConsumableParameter parameter,
             std::vector<::Blueprints::Ingredient> consumed, const std::string& product) {
        auto row = std::make_unique<Entry>();
        row->Id = AuraId(id);
        row->Type = type;
        // Comparison and threshold are the same for all rows; the parameter is what varies, and it
        // is what a consumable must affect to count as a cure.
        row->Conditions.push_back({parameter, Ecs::Umpire::EComparisonOperation::Smaller, 0.3f, true});
        row->Consumables = std::move(consumed);
        row->HealProduct = Trade::ProductAliasId(product);
        // The database gets the bare pointer before ownership moves to _rows. Moving the
        // unique_ptr leaves the entry where it is, so the pointer stays valid, even when _rows
        // grows.
        penalties.Add(row->Id, row.get());
        _rows.push_back(std::move(row));
    }

    // The blocks of the one popup shown, by kind.
    const std::vector<std::shared_ptr<Ui::Popup::IPopupBlock>>& Blocks() {
        // A test that shows more than one popup has to clear builder.flushed in between, or this
        // count fails.
        EXPECT_EQ(builder.flushed.size(), 1u);
        return builder.flushed.back().data->Blocks;
    }
    // Finds the block of a kind after skipping that many of the same kind. The counter goes down
    // on a matching type alone: for Text with skip 1, the first text lowers it to 0 and the second
    // is returned. The result is null when there are too few, or when the block is not of the
    // class asked for.
    template <class TBlock>
    const TBlock* Block(EPopupBlock type, std::size_t skip = 0) {
        for (const auto& block : Blocks())
            if (block->Type() == type && skip-- == 0) return dynamic_cast<const TBlock*>(block.get());
        return nullptr;
    }
    const Ui::Popup::ButtonPopupBlock& Button() {
        const auto* button = Block<Ui::Popup::ButtonPopupBlock>(EPopupBlock::Button);
        // Throws because the callers use the reference at once and a null check would be needed in
        // each of them. The button belongs to the flushed popup, so clearing the builder ends its
        // life.
        if (button == nullptr) throw Platform::Exception("the popup has no button");
        return *button;
    }
    static void Press(const Ui::Popup::ButtonPopupBlock& button) {
        // Runs all actions in their order, as a click would, so closing the popup and using the
        // cure both happen.
        for (const auto& action : button.Actions) action();
    }
    // The offer is not drawn by the recording builder but sent as a fullscreen popup message, so
    // it is collected from the deferred context. The pointers belong to those messages and end
    // with them.
    std::vector<Ui::Windows::PopupFillData*> Offers() {
        std::vector<Ui::Windows::PopupFillData*> found;
        for (DeferredMessageEntity* message :
             GetEntitiesWithType(deferred, Ecs::DeferredMessage::EDeferredMessageType::PopupGenericFullscreen)
                 .ToVector())
            found.push_back(message->popupFillData().Value.get());
        return found;
    }

    // Declared before the penalties, so the entries are still alive when the database that points
    // at them is destroyed.
    std::vector<std::unique_ptr<Entry>> _rows;
    Indexed<ItemsContext> items;
    GameContext game;
    Support::Items::FakeItemEntities factory{items};
    Goods goods{factory};
    ConsumableRows consumables;
    Drink drink;
    // Bound to one set of goods for good. A test that wants other goods needs its own interaction,
    // and its own popup on top of that.
    Ecs::Storekeeper::PlayerInventoryInteraction interaction{{items, game, goods, {&drink}, consumables}};
    VirtualCures cures{factory};
    Ecs::Storekeeper::ItemCreateProvider create{{{&cures}}};
    PenaltyRows penalties;

    Indexed<DeferredMessageContext> deferred;
    Indexed<SharedContext> shared;
    Indexed<OffersContext> offers;
    ::Shared::SharedContextProvider sharedProvider{shared};
    ::Shared::OffersContextProvider offersProvider{Platform::Di::byHand, offers};
    TradeImplementation::ProductDatabase products;
    TradeImplementation::PaidProductsDatabase paid;
    TradeImplementation::ProductAliasTable aliases;
    TradeCounts trade;
    // Shares its trade counts with the offer, which is how the offer finds the bought goods there
    // and takes them back.
    AnsweringStore store{products, trade};
    ShopCalls shop;
    Ui::Windows::RefusingBlueprintWindowOpener blueprints;
    Support::Analytics::NullPurchaseCurrencyAnalytics currency;
    Ui::Windows::PopupFillerProcessor processor{shop, store, products, blueprints, currency, offersProvider, aliases};
    MarkingBbCode bbCode;
    Support::Windows::RecordingWindowOpener opener;
    KeyLocalization localization;
    CoreTests::StillClock clock;
    Ui::Windows::PopupFiller filler{deferred,  bbCode, opener,       products,      paid,
                                    processor, clock,  localization, sharedProvider};
    Support::Analytics::RecordingAnalytics analytics;
    // Receives the count for cures that were bought through the offer. The Use button counts in
    // statistics below instead, so the two paths can be checked apart.
    Support::Analytics::EntryStatistics healStatistics;
    Ecs::Analytics::AuraAnalytics auraAnalytics{analytics, healStatistics};
    Support::Analytics::RecordingCohortAnalytics cohort;
    Ui::Auras::PenaltyInfoPanelFiller offer{
        {penalties, interaction, filler, products, auraAnalytics, trade, shop, create, cohort}};
    PopupTests::RecordingPopupBuilder builder;
    CountingStatistics statistics;
    // Holds the offer, so pressing Get opens it directly; the popup itself never talks to the
    // store.
    Ui::Auras::AuraInfoPopupProcessor popup{{builder, penalties, interaction, offer, statistics, bbCode}};
};

TEST_F(AuraPopup, TheCureIsTheHeldConsumableWithTheMostOfTheConditionElseTheFirstConfiguredOne) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::int32_t>> held;
        const char* aura;
        bool owned;
        // The kind with its number: the held count when the cure is owned, otherwise the amount
        // configured in the row, hence 2 bottles with nothing held. It can be empty even when
        // something suitable is owned, as in the Fear case with juice.
        std::optional<std::pair<std::string, std::int32_t>> cure;
    };
    const std::vector<Case> cases = {
        {"nothing held", {}, "Penalty.Thirst.0", false, std::pair<std::string, std::int32_t>{"WaterBottle", 2}},
        {"the only cure held",
         {{"WaterBottle", 3}},
         "Penalty.Thirst.0",
         true,
         std::pair<std::string, std::int32_t>{"WaterBottle", 3}},
        {"the stronger drink wins",
         {{"WaterBottle", 3}, {"Juice", 1}},
         "Penalty.Thirst.0",
         true,
         std::pair<std::string, std::int32_t>{"Juice", 1}},
        {"food does not cure thirst",
         {{"Bread", 4}},
         "Penalty.Thirst.0",
         false,
         std::pair<std::string, std::int32_t>{"WaterBottle", 2}},
        {"no consumables, nothing held", {}, "Penalty.Fear.0", false, std::nullopt},
        {"no consumables, a drink held", {{"Juice", 2}}, "Penalty.Fear.0", true, std::nullopt},
        {"an aura without a penalty row", {{"Juice", 2}}, "Aura.Bleeding", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New goods for each case, since the fixture's would keep what earlier cases held. The
        // interaction and the popup are rebuilt with them because they keep the goods they were
        // given.
        Goods fresh{factory};
        for (const auto& [kind, count] : c.held) fresh.Hold(kind, count);
        Ecs::Storekeeper::PlayerInventoryInteraction freshInteraction{{items, game, fresh, {&drink}, consumables}};
        Ui::Auras::AuraInfoPopupProcessor freshPopup{{builder, penalties, freshInteraction, offer, statistics, bbCode}};
        // Asks for the choice directly, without showing a popup. For an aura without a penalty row
        // it answers with nothing, whereas the offer throws for the same aura.
        const auto [owned, cure] = freshPopup.FillItem(AuraId(c.aura));
        EXPECT_EQ(owned, c.owned);
        ASSERT_EQ(cure.has_value(), c.cure.has_value());
        if (cure) {
            EXPECT_EQ(cure->Get(), *c.cure);
        }
    }
}

TEST_F(AuraPopup, WithoutConsumablesOnlyTheTextAndAnOkButtonShowEvenWhenACureIsHeld) {
    // The empty case has to come first, because the juice held in the second pass is not taken
    // away again.
    for (const bool holding : {false, true}) {
        SCOPED_TRACE(holding ? "a drink held" : "nothing held");
        builder.flushed.clear();
        if (holding) goods.Hold("Juice", 2);
        popup.Show(AuraId("Penalty.Fear.0"));
        ASSERT_EQ(builder.flushed.size(), 1u);
        EXPECT_TRUE(builder.flushed[0].showImmediate);
        EXPECT_FALSE(builder.flushed[0].isSingle);
        // The order counts: the first text is the caption and the second the description, which is
        // why the description is fetched below with a skip of 1.
        EXPECT_EQ(builder.flushed[0].data->ToString(), "[IconBackground][Text][Text][CloseButton][Background][Button]");

        const auto* icon = Block<Ui::Popup::IconBackgroundPopupBlock>(EPopupBlock::IconBackground);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->IconId, "Penalty.Fear.0");
        EXPECT_EQ(icon->Position, Ui::Popup::EIconBackgroundBlockPosition::TopCenter);
        EXPECT_EQ(icon->IconColor, (Platform::Color{0.0f, 0.0f, 0.0f, 1.0f}));
        const auto* caption = Block<Ui::Popup::TextPopupBlock>(EPopupBlock::Text);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->Position, Ui::Popup::ETextBlockPosition::MiddleCenterCaption);
        // The header is handed over as a bare key, while the description has already been through
        // the formatter, as its L() mark shows.
        EXPECT_EQ(caption->Label, (Ui::Windows::PopupText{"Penalty.Fear.0.Header", false}));
        const auto* text = Block<Ui::Popup::TextPopupBlock>(EPopupBlock::Text, 1);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Position, Ui::Popup::ETextBlockPosition::MiddleCenterTall);
        EXPECT_EQ(text->Label, (Ui::Windows::PopupText{"L(Penalty.Fear.0.Description)", true}));
        const auto* close = Block<Ui::Popup::ClosePopupBlock>(EPopupBlock::CloseButton);
        ASSERT_NE(close, nullptr);
        EXPECT_TRUE(close->ShowButton);

        const Ui::Popup::ButtonPopupBlock& ok = Button();
        EXPECT_EQ(ok.Label, (Ui::Windows::PopupText{"Ui.Buttons.Ok", false}));
        EXPECT_EQ(ok.Style, Ui::Styles::EUiButtonType::Orange);
        EXPECT_EQ(ok.Actions.size(), 1u); // the close only
        Press(ok);
        // Matters in the second pass, where juice is at hand: OK must close the popup without
        // drinking it.
        EXPECT_TRUE(drink.used.empty());
    }
}

TEST_F(AuraPopup, AHeldCureShowsWithItsCountAndUseDrinksIt) {
    goods.Hold("WaterBottle", 3);
    popup.Show(AuraId("Penalty.Thirst.0"));
    // The six blocks of the plain popup, plus the item and the text that names the cure.
    EXPECT_EQ(Blocks().size(), 8u);
    const auto* item = Block<Ui::Popup::ItemPopupBlock>(EPopupBlock::Item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Position, Ui::Popup::EItemBlockPosition::BottomLeftHalf);
    EXPECT_EQ(item->IconId, "WaterBottle");
    EXPECT_EQ(item->Count, 3);
    EXPECT_TRUE(item->ShowCount);
    EXPECT_FALSE(item->ShowBorder);
    // The third text, after caption and description.
    const auto* description = Block<Ui::Popup::TextPopupBlock>(EPopupBlock::Text, 2);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->Position, Ui::Popup::ETextBlockPosition::BottomRightHalf);
    EXPECT_EQ(description->Label.Text, "L(Penalty.Thirst.0.Header) is cured by L(WaterBottle.Name)");

    const Ui::Popup::ButtonPopupBlock& use = Button();
    EXPECT_EQ(use.Label, (Ui::Windows::PopupText{"Ui.Buttons.Use", false}));
    EXPECT_EQ(use.Style, Ui::Styles::EUiButtonType::Orange);
    Press(use);
    ASSERT_EQ(drink.used.size(), 1u);
    EXPECT_EQ(drink.used[0].first, Player);
    // The same instance as before, as drinking lowers the stack in place from 3 to 2 and does not
    // replace it.
    EXPECT_EQ(drink.used[0].second, goods.Find(ItemId("WaterBottle")));
    EXPECT_EQ(goods.Count(ItemId("WaterBottle")), 2);
    EXPECT_TRUE(Offers().empty());
}

TEST_F(AuraPopup, WithoutAHeldCureTheFirstConfiguredOneShowsWithoutItsCountAndGetOpensTheOffer) {
    // Food is held on purpose: having some consumable is not enough, it has to act on the aura's
    // own condition.
    goods.Hold("Bread", 4);
    popup.Show(AuraId("Penalty.Thirst.0"));
    const auto* item = Block<Ui::Popup::ItemPopupBlock>(EPopupBlock::Item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->IconId, "WaterBottle");
    EXPECT_EQ(item->Count, 2);
    // The 2 is the configured amount, not something the player has, so it is passed along but not
    // displayed.
    EXPECT_FALSE(item->ShowCount);

    const Ui::Popup::ButtonPopupBlock& get = Button();
    EXPECT_EQ(get.Label, (Ui::Windows::PopupText{"Ui.Buttons.Get", false}));
    EXPECT_EQ(get.Style, Ui::Styles::EUiButtonType::BlackOrange);
    store.answer = EPurchaseResult::Failure;
    Press(get);
    EXPECT_EQ(offer.OfferedAura(), AuraId("Penalty.Thirst.0"));
    EXPECT_EQ(offer.OfferedItem(), ItemId("WaterBottle"));
    const auto sent = Offers();
    ASSERT_EQ(sent.size(), 1u);
    // The aura panel of one cure, with the heal product's coin button.
    EXPECT_EQ(sent[0]->DataIcon.Image, std::optional<std::string>("WaterBottle"));
    // One, although the row asks for two and the product yields two: a purchase here stands for a
    // single use of the cure.
    EXPECT_EQ(sent[0]->DataIcon.Count, 1);
    EXPECT_EQ(sent[0]->PriceDataButton.Key, "Ui.Buttons.Buy");
    EXPECT_TRUE(drink.used.empty());
}

TEST_F(AuraPopup, UsingACureCountsHealHungerAdsAgainstThirstAndHungerOnly) {
    goods.Hold("WaterBottle", 5);
    goods.Hold("Bread", 5);
    goods.Hold("Juice", 5);
    // Running totals, since the statistics are not cleared between auras: thirst makes 1, hunger
    // 2, and cold leaves it at 2.
    const std::vector<std::pair<const char*, double>> cases = {
        {"Penalty.Thirst.0", 1.0}, {"Penalty.Hunger.0", 2.0}, {"Penalty.Cold.0", 2.0}};
    for (const auto& [aura, expected] : cases) {
        SCOPED_TRACE(aura);
        builder.flushed.clear();
        popup.Show(AuraId(aura));
        Press(Button());
        EXPECT_EQ(statistics.counts[Ui::Auras::AuraInfoPopupProcessor::HealHungerAds], expected);
    }
    EXPECT_EQ(drink.used.size(), 3u);
    // The strongest drink treats the thirst and, uncounted, the cold.
    EXPECT_EQ(goods.Count(ItemId("Juice")), 3);
    EXPECT_EQ(goods.Count(ItemId("Bread")), 4);
    EXPECT_EQ(goods.Count(ItemId("WaterBottle")), 5);
}

TEST_F(AuraPopup, ABoughtCureLeavesTheGoodsAndTradeCountsAsTheyWereAndIsUsedAtOnce) {
    // Starts at 1 and not at 0, so the test can tell giving back the purchase from emptying the
    // count: 1 + 2 bought - 2 removed = 1.
    trade.counts["WaterBottle"] = 1;
    popup.Show(AuraId("Penalty.Thirst.0"));
    Press(Button());
    ASSERT_EQ(Offers().size(), 1u);
    // Copied out of the message, so running it does not depend on the message staying alive during
    // the purchase.
    const Ui::Windows::PopupAction buy = Offers()[0]->PriceDataButton.Action;
    ASSERT_TRUE(buy);
    buy();

    EXPECT_EQ(store.bought, (std::vector<std::string>{"Product.Penalty.Thirst.Coins"}));
    // Taken back one unit at a time: the outcome never reaches the player's goods.
    EXPECT_EQ(trade.removals, (std::vector<std::string>{"WaterBottle 1", "WaterBottle 1"}));
    EXPECT_EQ(trade.Count(Trade::TradeItemId("WaterBottle")), 1);
    EXPECT_EQ(goods.Count(ItemId("WaterBottle")), 0);
    // Two bottles were bought and taken back, but a single cure is made and used.
    ASSERT_EQ(cures.made.size(), 1u);
    // The cure is created without an owner; the player comes in only when it is used, as the next
    // check shows.
    EXPECT_EQ(cures.owners, (std::vector<InstanceId>{InstanceId::None()}));
    ASSERT_EQ(drink.used.size(), 1u);
    EXPECT_EQ(drink.used[0], (std::pair<InstanceId, ItemInstanceId>{Player, cures.made[0]}));
    EXPECT_EQ(cohort.calls, (std::vector<std::string>{"Add(Product.Penalty.Thirst.Coins, Currency, 20)"}));
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Progress/Penalties AdsHealID=Penalty.Thirst.0",
                                                          "Ads/Penalties Type=Penalty.Thirst.0"}));
    // Counted once for the whole purchase, not once per bottle.
    EXPECT_EQ(healStatistics.GetEntry("HealHungerAds").Count, 1);
    EXPECT_TRUE(shop.calls.empty());
}

TEST_F(AuraPopup, NotEnoughCoinsOpensTheCoinShopAndAFailureDoesNothing) {
    const std::vector<std::pair<EPurchaseResult, std::vector<std::string>>> cases = {
        {EPurchaseResult::NotEnoughCurrency, {"Open Coins"}}, {EPurchaseResult::Failure, {}}};
    for (const auto& [result, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(result));
        shop.calls.clear();
        // Comes before OnComplete so that the offer has an aura and an item to complete. The
        // result is then passed in by hand, without going through the store.
        offer.OpenPanel(AuraId("Penalty.Thirst.0"), ItemId("WaterBottle"));
        offer.OnComplete(Trade::ProductId("Product.Penalty.Thirst.Coins"), result);
        // Lack of coins leads to the shop's coin category. A plain failure opens nothing, and in
        // both cases no goods move, no cure is made and nothing is reported.
        EXPECT_EQ(shop.calls, expected);
        EXPECT_TRUE(trade.removals.empty());
        EXPECT_TRUE(cures.made.empty());
        EXPECT_TRUE(drink.used.empty());
        EXPECT_TRUE(cohort.calls.empty());
        EXPECT_TRUE(analytics.events.empty());
        // Removes the offer message of this pass, so the next one starts with an empty deferred
        // context.
        deferred.DestroyAllEntities();
    }
}

TEST_F(AuraPopup, AnOfferForAnAuraWithoutAPenaltyRowIsRefused) {
    EXPECT_THROW(offer.OpenPanel(AuraId("Aura.Bleeding"), ItemId("WaterBottle")), Platform::Exception);
    // The refusal comes before any message is sent, so no half-filled offer is left waiting to be
    // shown.
    EXPECT_TRUE(Offers().empty());
}

} // namespace

namespace AuraHealAnalyticsTest {

TEST(AuraHealAnalytics, EveryHealIsReportedAndOnlyThirstAndHungerCountHealHungerAds) {
    using Ecs::Umpire::EPenaltyType;
    // RumblingBelly is the type that stands for hunger. Trauma and Cold are the counterexamples
    // that must be reported but not counted.
    const std::vector<std::pair<EPenaltyType, int>> cases = {{EPenaltyType::Thirst, 1},
                                                             {EPenaltyType::RumblingBelly, 1},
                                                             {EPenaltyType::Trauma, 0},
                                                             {EPenaltyType::Cold, 0}};
    for (const auto& [type, counted] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // New recorders for each type, so the expected count is 0 or 1 for that type alone and not
        // a running total as in the popup test.
        Support::Analytics::RecordingAnalytics analytics;
        Support::Analytics::EntryStatistics statistics;
        Ecs::Analytics::AuraAnalytics reporter{analytics, statistics};
        // Id and type are all that is filled in; the report needs neither conditions nor
        // consumables.
        Ecs::Umpire::PenaltiesTypes::Entry penalty;
        penalty.Id = Ecs::Umpire::AuraId("Penalty.Any.1");
        penalty.Type = type;
        reporter.HealPenalties(penalty);

        EXPECT_EQ(analytics.events, (std::vector<std::string>{"Progress/Penalties AdsHealID=Penalty.Any.1",
                                                              "Ads/Penalties Type=Penalty.Any.1"}));
        // Trauma and cold never count under this name, and asking for the entry then gives a count
        // of 0.
        EXPECT_EQ(statistics.GetEntry("HealHungerAds").Count, counted);
    }
}

} // namespace AuraHealAnalyticsTest
