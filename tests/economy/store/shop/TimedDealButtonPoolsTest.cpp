// The timed kinds through the pool provider as a scene binds them: each category gets its kind, made
// from its view template with the scene's collaborators, keeps it on a redraw, and parks it on return.

#include "economy/store/shop/deals/ShopDealButtonPoolProvider.h"

#include "DealFixture.h"
#include "TimedDealFixture.h"
#include "economy/offers/backpack/BackpackOfferInfoFiller.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "economy/store/assets/DailyRewardDatabase.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "economy/store/purchase/FreeContainerClaimProcessor.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "economy/store/shop/deals/TimedDealButtonTemplates.h"
#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "items/configuration/ItemsDatabase.h"
#include "platform/di/Container.h"
#include "services/settings/GameSettings.h"
#include "support/economy/offers/RecordingBackpackOfferOpener.h"
#include "support/platform/services/ScriptedServices.h"
#include "support/services/analytics/NullStatistics.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/hud/startup/StartupWindows.h"

#include <functional>
#include <typeinfo>

namespace TimedDealButtonPoolsTest {
namespace {

using namespace DealTests;
using namespace Ui::Store;
using Trade::EProductCategory;

class NoAdvert final : public TradeImplementation::IRewardedAdvertise {
public:
    bool IsReady() const override { return false; }
    // Drops the callback without calling it, so whoever asks for an advert here gets no answer.
    void Show(ShowCallback) override {}
};

struct NoFiller final : TradeImplementation::IOutcomeFiller {
    void Finalize(const Trade::IProduct&) override {}
};

class NoClothes final : public Storekeeper::Clothes::IClothDatabase {
public:
    const Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>&
    Get(const Zelk::Storekeeper::ItemId& id) const override {
        // Get returns a reference and there is no item to refer to, so every id ends in an
        // exception that carries it.
        throw std::out_of_range(id.Value());
    }
    const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>>& All() const override {
        return none;
    }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return false; }
    std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>>
    GetAllByType(Ecs::Shared::ECloth) const override {
        return none;
    }
    // Stays empty. It has to be a member because All returns a reference, which must outlive the
    // call; GetAllByType returns a copy of it.
    std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>> none;
};

// Binds the collaborators into a container as a scene would, then the button kinds, and resolves
// the pool provider from it. Members are built in the order of declaration, so each collaborator
// must stand below those its initializer names: dailyHelper, for example, below sharedProvider,
// statistics, localClock and mapProvider.
class TimedDealButtonPoolsTest : public TimedDealFixture {
protected:
    TimedDealButtonPoolsTest() {
        shared.InitializeEntityIndices();
        canvas = &host.CreateObject("Canvas").AddBehaviour<Platform::Ui::Canvas>();
        // Made here and not in a member initializer, because it needs the canvas created on the
        // line above. This canvas is where returned buttons are expected to be parked.
        canvasProvider = std::make_unique<FakeCanvas>(*canvas);

        container.BindInstance<Imra::SimpleUi::ICanvasProvider>(*canvasProvider);
        container.BindInstance<::Shared::OffersContextProvider>(offers);
        container.BindInstance<::Shared::SharedContextProvider>(sharedProvider);
        container.BindInstance<IShopHelper>(helper);
        container.BindInstance<TradeImplementation::IProductDatabase>(products);
        container.BindInstance<TradeImplementation::IPaidProducts>(paid);
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.BindInstance<Ecs::IClock>(clock);
        container.BindInstance<Zelk::Localization::ILocalization>(texts);
        container.BindInstance<Ui::Offers::IBackpackOfferOpener>(opener);
        container.BindInstance<Ui::Offers::Database::OfferSettingsDatabase>(settings);
        container.BindInstance<Ui::Offers::BackpackOfferInfoFiller>(backpacks);
        container.BindInstance<Ui::Offers::Database::IDailyRewardDatabase>(rewards);
        container.BindInstance<Ui::Hud::Startup::DailyRewardHelper>(dailyHelper);
        container.BindInstance<TradeImplementation::FreeContainerClaimProcessor>(claim);
        container.BindInstance<TradeImplementation::IRewardedAdvertise>(advert);
        container.BindInstance<Trade::ILootBoxDatabase>(lootBoxes);
        container.BindInstance<Ui::Hud::RewardItemsFiller>(filler);

        using Platform::Engine::SceneObject;
        // The three types must belong together: the kind, the view behaviour that the builder puts
        // on the object, and the kind's own factory. The builder runs each time a view is made,
        // not here, so what it reads through this must still be alive then.
        BindKind<SpecialDealButton, SpecialDealButtonBehaviour, SpecialDealButton::SpecialButtonFactory>(
            [this](SceneObject& object) { BuildSpecialDealButtonView(object, tweens, engine.loop, style); });
        // The kind and its view go by different names here: FreeDealButton is drawn on
        // DailyDealButtonBehaviour, and it is the kind the test expects for the Daily category.
        BindKind<FreeDealButton, DailyDealButtonBehaviour, FreeDealButton::FreeButtonFactory>(
            [this](SceneObject& object) { BuildFreeDealButtonView(object, engine.loop, style); });
        BindKind<DailyDropDealButton, DailyDropDealButtonBehaviour, DailyDropDealButton::DailyDropButtonFactory>(
            [this](SceneObject& object) { BuildDailyDropDealButtonView(object, engine.loop, style); });
        BindKind<PetSpecialDealButton, PetSpecialDealButtonBehaviour, PetSpecialDealButton::PetSpecialButtonFactory>(
            [this](SceneObject& object) { BuildPetSpecialDealButtonView(object, tweens, style); });
        BindKind<BackpackDealButton, BackpackDealButtonBehaviour, BackpackDealButton::BackpackButtonFactory>(
            [this](SceneObject& object) { BuildBackpackDealButtonView(object, style); });
        // The kinds whose content stays: their pools only, never drawn from here.
        BindPool<ItemDealButton, ItemDealButton::ItemButtonFactory>();
        BindPool<Pack3DealButton, Pack3DealButton::Pack3ButtonFactory>();
        BindPool<Pack6DealButton, Pack6DealButton::Pack6ButtonFactory>();
        BindPool<CoinsDealButton, CoinsDealButton::CoinsButtonFactory>();
        BindPool<SubscriptionDealButton, SubscriptionDealButton::SubscriptionButtonFactory>();
        BindPool<ChestVipDealButton, ChestVipDealButton::ChestVipButtonFactory>();
        BindPool<PurchaseGiftButton, PurchaseGiftButton::PurchaseGiftButtonFactory>();
        BindPool<MotorcycleDealButton, MotorcycleDealButton::MotorcycleButtonFactory>();
        // The factory nested in EmptyDealButton bears the same name as the one in
        // MotorcycleDealButton, so the qualifier tells them apart.
        BindPool<EmptyDealButton, EmptyDealButton::MotorcycleButtonFactory>();
        BindPool<DropboxDealButton, DropboxDealButton::DropboxButtonFactory>();
        container.Bind<ShopDealButtonPoolProvider>();
        // Comes after the last binding and before the first Resolve.
        container.Build();
        // Asked for by its interface although bound by its concrete type, so the test reaches the
        // provider the way its users do.
        provider = &container.Resolve<IShopDealButtonPoolProvider>();
        shop = &host.CreateObject("Grid");
    }

    // A new copy of the kind's template for every button, its factory and its pool.
    template <typename TKind, typename TView, typename TFactory>
    void BindKind(std::function<void(Platform::Engine::SceneObject&)> build) {
        // Transient, so that each button gets a view of its own and no two share a scene object.
        // The builder is captured by value because the method runs long after BindKind has
        // returned and its parameter is gone.
        container.Bind<TView>().AsTransient().FromMethodHeld(
            [this, build](Platform::Di::Container&, const Platform::Di::InjectContext&) {
                Platform::Engine::SceneObject& object = host.CreateObject(typeid(TView).name());
                build(object);
                // The builder must have added a TView to the object, as the result is dereferenced
                // at once.
                TView& view = *object.GetBehaviour<TView>();
                // Hands out the view together with shared ownership of its scene object, so the
                // object lives at least as long as the holder keeps it.
                return typename Platform::Di::BindingBuilder<TView>::Held{&view, object.shared_from_this()};
            });
        BindPool<TKind, TFactory>();
    }

    // Binds no view, so a kind bound through this alone has none in the container to be drawn on.
    // The factory is a separate parameter because its nested name differs from kind to kind, while
    // the pool is called Pool in each.
    template <typename TKind, typename TFactory>
    void BindPool() {
        container.BindFactory<TFactory>();
        container.Bind<typename TKind::Pool>();
    }

    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Support::Analytics::NullStatistics statistics;
    Support::Offers::RecordingBackpackOfferOpener opener;
    Ui::Offers::Database::OfferSettingsDatabase settings;
    NoClothes clothes;
    Ui::Offers::BackpackOfferInfoFiller backpacks{{offers, products, paid, items, clothes, clock}};
    Ui::Offers::Database::DailyRewardDatabase rewards;
    MapContext map;
    ::Shared::MapContextProvider mapProvider{Platform::Di::ByHand{}, map};
    Support::Services::ManualLocalClock localClock;
    Ui::Hud::Startup::DailyRewardHelper dailyHelper{
        {sharedProvider, clock, texts, statistics, localClock, mapProvider}};
    GameSettings::MiscellaneousSettings miscellaneous{{GameSettings::MiscellaneousSettings::PlatformSpecific{}}};
    NoFiller outcome;
    TradeImplementation::FreeContainerClaimProcessor claim{{sharedProvider, clock, miscellaneous, outcome}};
    NoAdvert advert;
    Trade::LootBoxDatabase lootBoxes;
    Ui::Hud::RewardItemsFiller filler{icons};
    Platform::Ui::Canvas* canvas = nullptr;
    std::unique_ptr<FakeCanvas> canvasProvider;
    // Declared below the collaborators bound into it, so it is destroyed before them and what it
    // made can still reach them while going away.
    Platform::Di::Container container{"Scene"};
    IShopDealButtonPoolProvider* provider = nullptr;
    SceneObject* shop = nullptr;
};

TEST_F(TimedDealButtonPoolsTest, EachTimedCategoryGetsItsKindKeepsItAndParksItOnReturn) {
    Trade::LootBoxEntry crate;
    crate.Id = Ecs::Lootbox::LootBoxId("Advertise.LootBox.1");
    lootBoxes.Add(crate);
    const auto product = Coins("Shelf", {});
    const struct {
        EProductCategory category;
        // A reference, because type_info cannot be copied; the object typeid yields lives until
        // the program ends.
        const std::type_info& kind;
    } rows[] = {
        {EProductCategory::Offers, typeid(SpecialDealButton)},
        {EProductCategory::Daily, typeid(FreeDealButton)},
        {EProductCategory::DailyDrop, typeid(DailyDropDealButton)},
        {EProductCategory::OfferPet, typeid(PetSpecialDealButton)},
        {EProductCategory::Backpack, typeid(BackpackDealButton)},
    };
    // One provider serves all the rows, so the buttons of earlier categories are still around when
    // the next kind is asked for.
    for (const auto& row : rows) {
        SCOPED_TRACE(Trade::ToString(row.category));
        IShopDealButton* button = provider->Get(row.category, 2, shop);
        // Stops the test here, since the button is dereferenced right below.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(typeid(*button), row.kind);
        // A cast to a reference throws if the button is not an ADealButton, so no null check is
        // needed after it.
        ADealButton& deal = dynamic_cast<ADealButton&>(*button);
        EXPECT_EQ(deal.View()->Owner().Parent(), shop);
        EXPECT_TRUE(deal.View()->Owner().ActiveSelf());
        button->Clear();
        button->Initialize(Entry("Shelf", row.category), *product);
        // Asked after the button was drawn: it can be kept for its own category even though the
        // number is 5 here and was 2 in Get. The Coins check below must fail, or a redraw would
        // leave a timed button on a regular entry.
        EXPECT_TRUE(provider->Supported(*button, row.category, 5));
        EXPECT_FALSE(provider->Supported(*button, EProductCategory::Coins, 1));

        int taps = 0;
        // Subscribed before Return, so that there is a subscription for Return to end. The counter
        // lives for one pass of the loop only.
        button->Subscribe([&] { ++taps; });
        provider->Return(*button);
        EXPECT_EQ(deal.View()->Owner().Parent(), &canvas->Owner());
        EXPECT_FALSE(deal.View()->Owner().ActiveSelf());
        // Clicks the parked view directly. A tap that still reached the old subscriber would make
        // the count 1.
        deal.View()->_button.Get()->Click();
        EXPECT_EQ(taps, 0);
        // A pointer cast, so a kind that does not implement the interface skips this check instead
        // of failing it.
        if (auto* timed = dynamic_cast<IUpdateableDealButton*>(button)) {
            EXPECT_EQ(timed->Entry().Id.Value(), "");
        }
        // The same address comes back, so the pool reuses the parked button and makes no second
        // one, although the number is now 1 and not 2.
        EXPECT_EQ(provider->Get(row.category, 1, shop), button);
    }
    // Looked at once after the loop, so it covers the drawing and returning of all five kinds.
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace

} // namespace TimedDealButtonPoolsTest
