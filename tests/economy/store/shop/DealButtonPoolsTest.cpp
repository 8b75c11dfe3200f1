// The pool provider over the scene's bindings as the shop gets them: which kind draws which entry,
// which kept button fits a redraw, where a returned button goes, and that a redraw of fitting
// buttons allocates nothing.

#include "economy/store/shop/deals/ShopDealButtonPoolProvider.h"

#include "DealFixture.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "economy/store/subscriptions/SubscriptionDatabase.h"
#include "platform/di/Container.h"
#include "support/core/CountingScope.h"
#include "ui/inventory/dropboxes/DropboxDatabase.h"
#include "world/stations/databases/StationsDatabase.h"

#include <typeinfo>

namespace DealButtonPoolsTest {
namespace {

using namespace DealTests;
using Trade::EProductCategory;
using namespace Ui::Store;

// Forwards the whole table interface to a private table that starts empty and that no test here
// fills. It gives the container something to bind as IStationsDatabase.
class NoStations final : public Stations::IStationsDatabase {
public:
    EntriesView All() const override { return _table.All(); }
    ValuesView Values() const override { return _table.Values(); }
    void Add(const Stations::StationId& key, Stations::StationRef value) override { _table.Add(key, std::move(value)); }
    void Remove(const Stations::StationId& key) override { _table.Remove(key); }
    Stations::StationRef Get(const Stations::StationId& key) const override { return _table.Get(key); }
    [[nodiscard]] bool TryGet(const Stations::StationId& key, Stations::StationRef& value) const override {
        return _table.TryGet(key, value);
    }
    bool Has(const Stations::StationId& key) const override { return _table.Has(key); }
    Stations::StationRef operator[](const Stations::StationId& key) const override { return _table[key]; }
    // The return type is a reference and there is no entry to refer to, so this throws. It agrees
    // with HasEnhance, which answers false for every station.
    const Stations::StationEnhanceEntry& GetStationEnhance(const Stations::StationId&) const override {
        throw std::out_of_range("no enhances");
    }
    bool HasEnhance(const Stations::StationId&) const override { return false; }

private:
    class Table final : public ::Databases::ADatabase<Stations::StationId, Stations::StationRef> {
    public:
        Table() : ADatabase("Stations") {}
    };
    Table _table;
};

// Remembers the two values that have a getter and a setter, and drops the event calls, so a button
// can report through it without any outside effect. HasSubscription is fixed at false.
class QuietAnalytics final : public Ecs::Analytics::ISubscriptionAnalytics {
public:
    bool IsButtonClicked() const override { return clicked; }
    void IsButtonClicked(bool value) override { clicked = value; }
    const std::string& SubEvent() const override { return subEvent; }
    void SubEvent(const std::string& value) override { subEvent = value; }
    void OnOpen() override {}
    void SendBuilding(const std::string&) override {}
    void SendStation(const std::string&) override {}
    bool HasSubscription() const override { return false; }

    bool clicked = false;
    std::string subEvent;
};

// A button of a kind the provider does not know.
class StrangerButton final : public ADealButton {
public:
    using ADealButton::ADealButton;
    // Draws nothing: the test only hands this button to Return, which has to refuse it because of
    // its type.
    void Initialize(const ShopShelfEntry&, const Trade::IProduct&) override {}
};

// A kind derived from a known one is still not that kind.
class DerivedPack3 final : public Pack3DealButton {
public:
    using Pack3DealButton::Pack3DealButton;
};

// Builds the container that the provider is resolved from, on top of the fakes DealFixture owns.
// The container is declared after the services bound into it, and the base class outlives this
// one, so the container is destroyed before everything it was given. Buttons are drawn through the
// provider, while PoolOf looks at the pools behind it.
class DealButtonPoolsTest : public DealFixture {
protected:
    // The order matters: the canvas has to exist before FakeCanvas takes a reference to it, every
    // binding has to be made before Build, and the provider is resolved last.
    DealButtonPoolsTest() {
        canvas = &host.CreateObject("Canvas").AddBehaviour<Platform::Ui::Canvas>();
        canvasProvider = std::make_unique<FakeCanvas>(*canvas);
        shop = &host.CreateObject("Grid");
        other = &host.CreateObject("OtherGrid");

        container.BindInstance<Ui::Store::IShopHelper>(helper);
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.BindInstance<Zelk::Storekeeper::IItemsDatabase>(items);
        container.BindInstance<Zelk::Localization::ILocalization>(texts);
        container.BindInstance<Stations::IStationsDatabase>(stations);
        container.BindInstance<Ecs::Subscriptions::SubscriptionDatabase>(subscriptions);
        container.BindInstance<Ecs::Analytics::ISubscriptionAnalytics>(analytics);
        container.BindInstance<Trade::IDropboxDatabase>(dropboxes);
        container.BindInstance<Trade::ILootBoxDatabase>(lootBoxes);
        container.BindInstance<Imra::SimpleUi::ICanvasProvider>(*canvasProvider);
        // The number is how many item cells each view gets: 1 for the single item, 3 and 6 for the
        // packs, and 0 for kinds that are given no cells.
        BindKind<CoinsDealButton, CoinsDealButtonBehaviour, CoinsDealButton::CoinsButtonFactory>(0);
        BindKind<ItemDealButton, ItemDealButtonBehaviour, ItemDealButton::ItemButtonFactory>(1);
        BindKind<Pack3DealButton, Pack3DealButtonBehaviour, Pack3DealButton::Pack3ButtonFactory>(3);
        BindKind<Pack6DealButton, Pack6DealButtonBehaviour, Pack6DealButton::Pack6ButtonFactory>(6);
        BindKind<SubscriptionDealButton, SubscriptionDealButtonBehaviour,
                 SubscriptionDealButton::SubscriptionButtonFactory>(0);
        BindKind<ChestVipDealButton, ChestVipDealButtonBehaviour, ChestVipDealButton::ChestVipButtonFactory>(0);
        BindKind<PurchaseGiftButton, PurchaseGiftButtonBehaviour, PurchaseGiftButton::PurchaseGiftButtonFactory>(3);
        BindKind<MotorcycleDealButton, MotorcycleDealButtonBehaviour, MotorcycleDealButton::MotorcycleButtonFactory>(0);
        BindKind<EmptyDealButton, EmptyDealButtonBehaviour, EmptyDealButton::MotorcycleButtonFactory>(0);
        BindKind<DropboxDealButton, DropboxDealButtonBehaviour, DropboxDealButton::DropboxButtonFactory>(6);
        // The timed kinds' pools, which these tests never draw from (TimedDealButtonPoolsTest does).
        BindPool<SpecialDealButton, SpecialDealButton::SpecialButtonFactory>();
        BindPool<FreeDealButton, FreeDealButton::FreeButtonFactory>();
        BindPool<DailyDropDealButton, DailyDropDealButton::DailyDropButtonFactory>();
        BindPool<PetSpecialDealButton, PetSpecialDealButton::PetSpecialButtonFactory>();
        BindPool<BackpackDealButton, BackpackDealButton::BackpackButtonFactory>();
        container.Bind<ShopDealButtonPoolProvider>();
        container.Build();
        // The fixture only borrows this pointer; the provider itself comes from the container and
        // must not be used after it.
        provider = &container.Resolve<IShopDealButtonPoolProvider>();
    }

    // The view template (a new copy for every button), the factory and the pool of one kind.
    template <typename TKind, typename TView, typename TFactory>
    void BindKind(std::size_t cellCount) {
        // Transient, so the method runs again for each view that is asked for and two buttons
        // never share one. The lambda keeps cellCount by value because it runs long after BindKind
        // has returned, and it keeps this to reach MakeView.
        container.Bind<TView>().AsTransient().FromMethodHeld(
            [this, cellCount](Platform::Di::Container&, const Platform::Di::InjectContext&) {
                TView& view = MakeView<TView>(cellCount, typeid(TView).name());
                // Held pairs the plain view pointer with a shared_ptr to the scene object that
                // owns the view, so the object stays alive for as long as the Held's owner part is
                // kept.
                return typename Platform::Di::BindingBuilder<TView>::Held{&view, view.Owner().shared_from_this()};
            });
        container.BindFactory<TFactory>();
        container.Bind<typename TKind::Pool>();
    }

    template <typename TKind, typename TFactory>
    void BindPool() {
        // Unlike BindKind, this binds no view template, so the pool can be resolved but a test
        // that wanted a button from it would have to bind a view first.
        container.BindFactory<TFactory>();
        container.Bind<typename TKind::Pool>();
    }

    template <typename TKind>
    typename TKind::Pool& PoolOf() {
        // The counts the tests read mean something only because this yields the same pool the
        // provider draws from: after one Return through the provider, FreeCount here reads 1.
        return container.Resolve<typename TKind::Pool>();
    }

    // A reference cast, so a button that is not an ADealButton throws std::bad_cast instead of
    // yielding null.
    static ADealButton& AsDeal(IShopDealButton& button) { return dynamic_cast<ADealButton&>(button); }

    // Returned buttons are parked under this canvas's object, which is neither of the two grids.
    Platform::Ui::Canvas* canvas = nullptr;
    std::unique_ptr<FakeCanvas> canvasProvider;
    SceneObject* shop = nullptr;
    // A second parent, so a test can tell a button that was moved on reuse from one that stayed
    // where it was.
    SceneObject* other = nullptr;
    NoStations stations;
    Ecs::Subscriptions::SubscriptionDatabase subscriptions;
    QuietAnalytics analytics;
    Ui::Dropboxes::DropboxDatabase dropboxes;
    Trade::LootBoxDatabase lootBoxes;
    Platform::Di::Container container{"Scene"};
    IShopDealButtonPoolProvider* provider = nullptr;
};

// Walks a table of category and count. The count decides between the item and pack kinds: 1 gives
// the single item, 2 and 3 give Pack3, 4 and 6 give Pack6. It has no upper bound at six, as 8
// Buildings still give Pack6, and a Hot count of 0 gives Pack3.
TEST_F(DealButtonPoolsTest, EachCategoryAndCountGetsItsKindUnderTheGivenParent) {
    const struct {
        EProductCategory category;
        std::int32_t count;
        // type_info cannot be copied, so the row keeps a reference; the object behind typeid lives
        // until the program ends.
        const std::type_info& kind;
    } rows[] = {
        {EProductCategory::Equipment, 1, typeid(ItemDealButton)},
        {EProductCategory::Equipment, 2, typeid(Pack3DealButton)},
        {EProductCategory::Equipment, 3, typeid(Pack3DealButton)},
        {EProductCategory::Equipment, 4, typeid(Pack6DealButton)},
        {EProductCategory::Equipment, 6, typeid(Pack6DealButton)},
        {EProductCategory::Hot, 0, typeid(Pack3DealButton)},
        {EProductCategory::Buildings, 8, typeid(Pack6DealButton)},
        {EProductCategory::Coins, 1, typeid(CoinsDealButton)},
        {EProductCategory::Subscription, 1, typeid(SubscriptionDealButton)},
        {EProductCategory::ChestVip, 0, typeid(ChestVipDealButton)},
        {EProductCategory::PurchaseGift, 3, typeid(PurchaseGiftButton)},
        {EProductCategory::Motorcycle, 1, typeid(MotorcycleDealButton)},
        {EProductCategory::Empty, 0, typeid(EmptyDealButton)},
        {EProductCategory::Dropbox, 1, typeid(DropboxDealButton)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Trade::ToString(row.category) + " of " + std::to_string(row.count));
        IShopDealButton* button = provider->Get(row.category, row.count, shop);
        // Has to stop the test on null, because typeid on a dereferenced null pointer throws.
        ASSERT_NE(button, nullptr);
        // typeid reads the dynamic type and compares it exactly, so a class derived from the
        // expected kind would fail here where a dynamic_cast would pass.
        EXPECT_EQ(typeid(*button), row.kind);
        ADealButtonBehaviour* view = AsDeal(*button).View();
        EXPECT_EQ(view->Owner().Parent(), shop);
        EXPECT_TRUE(view->Owner().ActiveSelf());
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(DealButtonPoolsTest, ACategoryWithoutAKindGetsNoButtonAndIsLogged) {
    for (EProductCategory category : {EProductCategory::Transport, EProductCategory::None, EProductCategory::Vip,
                                      EProductCategory::Mail, EProductCategory::Default}) {
        EXPECT_EQ(provider->Get(category, 1, shop), nullptr);
        // TakeErrors also empties the log, so the size of 1 below is counted afresh for each
        // category.
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("[ShopDealButtonPool]"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("no prefab to " + Trade::ToString(category) + "!"), std::string::npos) << errors[0];
    }
    // The refusal happens before anything is placed: after five failed calls the grid still has no
    // child.
    EXPECT_EQ(shop->ChildCount(), 0u);
}

// Supported is asked with buttons that really came from the pools, first for the pairs that fit
// and then for those that do not. For item and pack kinds the count has to match the kind exactly,
// 1, 3 or 6, which is stricter than Get, where 2 also yields a Pack3.
TEST_F(DealButtonPoolsTest, AKeptButtonFitsOnlyItsExactKindAndCount) {
    IShopDealButton& item = *provider->Get(EProductCategory::Equipment, 1, shop);
    IShopDealButton& pack3 = *provider->Get(EProductCategory::Equipment, 3, shop);
    IShopDealButton& pack6 = *provider->Get(EProductCategory::Equipment, 6, shop);
    IShopDealButton& coins = *provider->Get(EProductCategory::Coins, 1, shop);
    EXPECT_TRUE(provider->Supported(item, EProductCategory::Equipment, 1));
    // The button was drawn for Equipment and still fits Boosters: both categories lead to the same
    // kind at 3 records.
    EXPECT_TRUE(provider->Supported(pack3, EProductCategory::Boosters, 3));
    EXPECT_TRUE(provider->Supported(pack6, EProductCategory::Hot, 6));
    // Coins ignore the count: a button drawn for 1 fits a redraw with 7.
    EXPECT_TRUE(provider->Supported(coins, EProductCategory::Coins, 7));
    EXPECT_FALSE(provider->Supported(pack3, EProductCategory::Equipment, 1));
    EXPECT_FALSE(provider->Supported(item, EProductCategory::Coins, 1));
    // 2, 4 and 5 records always ask for a fresh button, whatever is kept.
    for (std::int32_t count : {2, 4, 5})
        for (IShopDealButton* kept : {&item, &pack3, &pack6})
            EXPECT_FALSE(provider->Supported(*kept, EProductCategory::Equipment, count)) << count;
    // A plain mismatch is an ordinary answer and logs nothing.
    EXPECT_TRUE(TakeErrors().empty());

    // Built by hand with its own view, since no pool here is bound for this type.
    DerivedPack3 derived(CoinsDealButtonNeeds{helper, icons}, MakeView<Pack3DealButtonBehaviour>(3), shop);
    EXPECT_FALSE(provider->Supported(derived, EProductCategory::Equipment, 3));
    EXPECT_FALSE(provider->Supported(coins, EProductCategory::Transport, 1));
    // One error for the two calls above together: a category without a kind is refused and
    // reported, while a button of the wrong type is only refused.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

// Follows one Pack3 button through its whole round: drawn, tapped, returned, then drawn again for
// another grid.
TEST_F(DealButtonPoolsTest, AReturnedButtonIsParkedHiddenWithoutListenersAndHandedOutAgainElsewhere) {
    IShopDealButton& button = *provider->Get(EProductCategory::Equipment, 3, shop);
    ADealButtonBehaviour& view = *AsDeal(button).View();
    int taps = 0;
    button.Subscribe([&] { ++taps; });
    view._button.Get()->Click();
    // Stops the test unless the listener was really attached; otherwise the unchanged count after
    // Return would prove nothing.
    ASSERT_EQ(taps, 1);

    provider->Return(button);
    EXPECT_EQ(view.Owner().Parent(), &canvas->Owner());
    EXPECT_FALSE(view.Owner().ActiveSelf());
    // The same click as before, now on the parked button. The count stays at 1, so a former user
    // hears nothing from a button it gave back.
    view._button.Get()->Click();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(PoolOf<Pack3DealButton>().FreeCount(), 1u);

    // Asks for 2 records where the first draw asked for 3. Both counts lead to the Pack3 pool, so
    // the free button is taken again and only its parent changes.
    IShopDealButton& again = *provider->Get(EProductCategory::Equipment, 2, other);
    EXPECT_EQ(&again, &button);
    EXPECT_EQ(view.Owner().Parent(), other);
    EXPECT_TRUE(view.Owner().ActiveSelf());
    // One button made over two draws shows that the second was served from the free list.
    EXPECT_EQ(PoolOf<Pack3DealButton>().MadeCount(), 1u);
    // Another kind is never handed a Pack3's button.
    EXPECT_NE(provider->Get(EProductCategory::Equipment, 1, other), &button);
}

// Covers three returns that must not add to a pool: an unknown type, a type derived from a known
// one, and a button that is already free.
TEST_F(DealButtonPoolsTest, AStrangerOrATwiceReturnedButtonReachesNoPool) {
    StrangerButton stranger(MakeView<EmptyDealButtonBehaviour>(0), shop);
    provider->Return(stranger);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[ShopDealButtonPoolProvider] Type not found"), std::string::npos) << errors[0];
    // The refused button is left untouched under its old parent instead of being moved to the
    // canvas.
    EXPECT_EQ(stranger.View()->Owner().Parent(), shop);

    DerivedPack3 derived(CoinsDealButtonNeeds{helper, icons}, MakeView<Pack3DealButtonBehaviour>(3), shop);
    provider->Return(derived);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // Had the derived button been taken for its base, the pool would now hold it and could hand it
    // out as a plain Pack3.
    EXPECT_EQ(PoolOf<Pack3DealButton>().FreeCount(), 0u);

    IShopDealButton& coins = *provider->Get(EProductCategory::Coins, 1, shop);
    provider->Return(coins);
    provider->Return(coins);
    // Two returns of one button leave a single free entry. With two entries, the next two draws
    // could yield the same object, and two places in the shop would then share one button; the
    // draws below check that they differ.
    EXPECT_EQ(PoolOf<CoinsDealButton>().FreeCount(), 1u);
    IShopDealButton& first = *provider->Get(EProductCategory::Coins, 1, shop);
    IShopDealButton& second = *provider->Get(EProductCategory::Coins, 1, shop);
    EXPECT_NE(&first, &second);
}

TEST_F(DealButtonPoolsTest, ARedrawOfFittingButtonsAllocatesNothing) {
    // FakeItems throws on an unknown id, so the item of the one-record product is registered. The
    // ids of the larger packs are not.
    items.Add("Item.Knife", "Item.Knife");
    // The products have 1, 3 and 6 records because those are the counts a kept button can fit;
    // with 2, 4 or 5 every pass would draw a fresh button. The coins product may have 2, as its
    // count is ignored.
    const auto knife = Coins("Pack.Knife", {Record("Item.Knife", 1)});
    const auto three = Coins("Pack.Three", {Record("Item.A", 1), Record("Item.B", 2), Record("Item.C", 3)});
    const auto six = Coins("Pack.Six", {Record("Item.A", 1), Record("Item.B", 2), Record("Item.C", 3),
                                        Record("Item.D", 4), Record("Item.E", 5), Record("Item.F", 6)});
    const auto coins = Coins("Pack.Coins", {Record("Currency.Coins", 500), Record("Currency.FreeCoins", 50)});
    struct Drawn {
        ShopShelfEntry entry;
        // Borrowed from the shared pointers above, which stay in scope for the whole test.
        const Trade::IProduct* product;
        IShopDealButton* button = nullptr;
    };
    std::vector<Drawn> drawn{
        {Entry("Pack.Knife", EProductCategory::Equipment, Trade::EShopOfferType::Hot), knife.get()},
        {Entry("Pack.Three", EProductCategory::Equipment, Trade::EShopOfferType::Sale), three.get()},
        {Entry("Pack.Six", EProductCategory::Equipment), six.get()},
        {Entry("Pack.Coins", EProductCategory::Coins), coins.get()}};
    auto redraw = [&] {
        for (Drawn& each : drawn) {
            const auto count = static_cast<std::int32_t>(each.product->Outcome().List.size());
            // The null check has to come first, since Supported takes a reference. It is true only
            // on the first pass, when each entry still has no button.
            if (each.button == nullptr || !provider->Supported(*each.button, each.entry.Category, count))
                each.button = provider->Get(each.entry.Category, count, shop);
            // A kept button still shows its previous product, so it is cleared before each
            // drawing; a fresh one goes through the same two steps.
            each.button->Clear();
            each.button->Initialize(each.entry, *each.product);
        }
    };
    redraw();
    // The first pass draws the buttons from the pools. The second runs the reuse path once
    // uncounted, so that storage which grows on first use is already there when counting starts.
    redraw();
    // Counting starts here, so building the products, the buttons and the list above is left out.
    Support::Counting::Scope scope;
    redraw();
    EXPECT_EQ(scope.Count(), 0u);
}

} // namespace

} // namespace DealButtonPoolsTest
