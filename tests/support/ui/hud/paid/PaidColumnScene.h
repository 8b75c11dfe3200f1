/*
 * Builds the whole column in the constructor of PaidColumnScene and leaves its window open. The
 * contexts, settings and one offer are filled first; then the fakes are bound by interface, the
 * real presenters and buttons by type, and last the window is initialized, opened and run. A test
 * reaches the result through Panel() and View(), and changes the surroundings through the public
 * members, which are the same objects the container was given. The fakes answer with fixed values
 * and do no work, so a measurement is of the column and not of the services behind it.
 */
#pragma once

// The HUD store column with the gameplay scene's eight buttons, bound as the scene binds them over
// small fakes, in a window of its own on the headless panel scene; one current set offer with an
// hour on its clock. For the allocation test and the column's benchmark.

#include "core/time/Clock.h"
#include "economy/adverts/RewardedAdvertiseProviders.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/purchase/FreeContainerClaimProcessor.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "economy/store/subscriptions/PurchaseGift.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "ecs/ContextProviders.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Task.h"
#include "services/analytics/AnalyticsController.h"
#include "services/settings/GameSettings.h"
#include "support/economy/FixedSubscriptions.h"
#include "support/economy/offers/RecordingBackpackOfferOpener.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/paid/HudBackpackOfferButton.h"
#include "ui/hud/paid/HudPaidButtonViews.h"
#include "ui/hud/paid/HudPaidButtonsPanel.h"
#include "ui/hud/paid/HudPaidButtonsPanelTemplate.h"
#include "ui/hud/paid/HudPaidPresenters.h"
#include "ui/hud/paid/buttons/HudOfferButton.h"
#include "ui/hud/paid/buttons/HudPaidButtons.h"
#include "ui/hud/paid/buttons/PlayTimeRewardAnalytics.h"
#include "ui/icons/IIconDatabase.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace PaidScene {

// Each call is dropped together with its callback, so code that waits to hear back from the shop
// would wait for ever.
class Shop final : public Ui::IShopOpener {
public:
    using Injection = Platform::Di::Interfaces<Ui::IShopOpener>;
    void Open(Callback, Trade::EProductCategory) override {}
    void OpenQueued(Callback, Trade::EProductCategory) override {}
    void Open(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenQueued(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void Back() override {}
};

// Stays ready and enabled even after Enable(false), so the state cannot drift between frames. Show
// drops its callback: no advert ever reports an end.
class Advert final : public TradeImplementation::IRewardedAdvertiseProvider {
public:
    bool IsReady() const override { return true; }
    bool IsAvailable() const override { return true; }
    bool Enable() const override { return true; }
    void Enable(bool) override {}
    void Show(ShowCallback) override {}
};

// Here only because the claim processor below takes a filler; finalizing a product gives nothing.
class Filler final : public TradeImplementation::IOutcomeFiller {
public:
    void Finalize(const Trade::IProduct&) override {}
};

// A gift that stays on offer: Take and the increments change none of the answers, so the button
// sees the same state however long the scene runs.
class Gift final : public Ui::PurchaseGift::IPurchaseGift {
public:
    bool IsAvailable() const override { return true; }
    bool CanShowWindow() const override { return true; }
    bool IsFirstTimeShowed() const override { return false; }
    bool IsPurchaseDone() const override { return false; }
    void Take() override {}
    void IncrementFirstTimeShowed() override {}
    void IncrementPurchaseDone() override {}
    void IncrementShowCount() override {}
};

// Keeps the sub event and nothing else. The click flag is not stored, so IsButtonClicked() is
// still false after it was set to true.
class Funnel final : public Ecs::Analytics::ISubscriptionAnalytics {
public:
    bool IsButtonClicked() const override { return false; }
    void IsButtonClicked(bool) override {}
    // Hands out a reference to the stored string, so a later SubEvent(value) also changes what an
    // earlier caller still holds.
    const std::string& SubEvent() const override { return _subEvent; }
    void SubEvent(const std::string& value) override { _subEvent = value; }
    void OnOpen() override {}
    void SendBuilding(const std::string&) override {}
    void SendStation(const std::string&) override {}
    bool HasSubscription() const override { return false; }

private:
    std::string _subEvent;
};

// Every name has the same picture, made once.
class Icons final : public Ui::IIconDatabase {
public:
    // Returns the stored sprite instead of building one, which matters to a caller that counts
    // allocations.
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return _sprite; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return _sprite; }
    Ui::IconSprite Find(const std::string&) const override { return _sprite; }
    // Agrees with Find, which has a picture for any key, the empty one included.
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return true; }
    bool Has(const ::Trade::TradeItemId&) const override { return true; }
    bool Has(const std::string&) const override { return true; }

private:
    Ui::IconSprite _sprite = std::make_shared<const Platform::Ui::Sprite>("Icon", 64.0f, 64.0f);
};

// The game clock, moved by hand.
class Clock final : public Ecs::IClock {
public:
    // Does not follow now: moving the clock changes the timestamps and leaves this at zero.
    float Time() const override { return 0.0f; }
    std::int64_t Timestamp() const override { return now; }
    double RealtimeTimestamp() const override { return static_cast<double>(now); }
    // The cast cuts the fraction towards zero, so a duration of 2.9 gives now + 2. The duration
    // has to fit a 64-bit integer.
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return now + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
    // In whole seconds. The offer's end is worked out once, in the scene's constructor, as
    // 1'700'003'600; adding 600 here afterwards leaves 3000 seconds on the offer.
    std::int64_t now = 1'700'000'000;
};

// Taps are not played here: nothing opens.
class NullOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {}
    void RootWindow() override {}
    void BackWindow() override {}
};

// Names its one controller by type alone. The scene's constructor binds that type with BindPanel
// before the window is opened.
class ColumnWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override { AddController<Ui::Hud::HudPaidButtonsPanel>(); }

private:
    // A member and not a literal in Name(), because Name() returns a reference that has to outlive
    // the call.
    std::string _name = "Hud";
};

class PaidColumnScene {
public:
    PaidColumnScene() {
        // The indices are set up while both contexts are still empty, ahead of the offer entity
        // created below.
        shared.InitializeEntityIndices();
        offers.InitializeEntityIndices();
        // Each kind listed has its button class bound further down. A kind added here needs that
        // binding too, along with whatever services its button asks for.
        settings.HudPaidSettings.DefaultSettings.Types = {
            Ui::Hud::EHudPaidButton::Subscription, Ui::Hud::EHudPaidButton::Shop,
            Ui::Hud::EHudPaidButton::PurchaseGift, Ui::Hud::EHudPaidButton::PlayTimeReward,
            Ui::Hud::EHudPaidButton::Offer,        Ui::Hud::EHudPaidButton::ChestVip,
            Ui::Hud::EHudPaidButton::AdContainer,  Ui::Hud::EHudPaidButton::BackpackOffer};
        texts.texts["Product.ChestVip.Default"] = "VIP chest";
        // Created before the window opens, so the offer is already there when the column is first
        // shown.
        OffersEntity& offer = *offers.CreateEntity();
        offer.AddOfferId(TradeImplementation::Assets::OfferId("Offer.Set"));
        offer.AddOfferType(Ecs::Offers::EOfferType::Set);
        offer.AddProductId(Trade::ProductId("Product.Set"));
        offer.AddOfferEndTime(clock.now + 3600);
        offer.AddRefuseCondition(Ecs::Offers::EOfferRefuseCondition::Time);
        offer.AddHudIconId("Offer.Set.Icon");
        // Set last, so whatever reacts to the flag finds the id, type, product, end time and icon
        // already in place.
        offer.isCurrentOffer(true);

        // The panel's template is registered with the scene's assets ahead of BindPanel, which is
        // given the panel's address.
        Ui::Hud::RegisterHudPaidButtonsPanel(scene.engine.assets, scene.tweens, scene.scheduler);
        auto& c = scene.container;
        // An interface in angle brackets makes the object answer to that interface. The calls
        // without one, such as those for the providers and settings, bind the object under its own
        // class.
        c.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        c.BindInstance<Tarvesk::Windows::IWindowOpener>(opener);
        c.BindInstance(sharedProvider);
        c.BindInstance(offersProvider);
        c.BindInstance(settings);
        c.BindInstance<Ecs::IClock>(clock);
        c.BindInstance<Ui::IIconDatabase>(icons);
        c.BindInstance<Zelk::Localization::ILocalization>(texts);
        c.BindInstance<Zelk::Analytics::IAnalytics>(analytics);
        c.BindInstance<Ui::Subscriptions::ISubscriptionProvider>(subscriptions);
        c.BindInstance<Ecs::Analytics::ISubscriptionAnalytics>(funnel);
        c.BindInstance<Ui::PurchaseGift::IPurchaseGift>(gift);
        c.BindInstance<Ui::IShopOpener>(shop);
        c.BindInstance<TradeImplementation::IRewardedAdvertiseProvider>(advert);
        c.BindInstance(crate);
        c.BindInstance(products);
        c.BindInstance<Ui::Offers::IBackpackOfferOpener>(backpacks);
        // From here on the types are bound without an instance: the container makes them and fills
        // their dependencies from the bindings above.
        c.Bind<Ecs::Analytics::PlayTimeRewardAnalytics>();
        c.Bind<Ui::Hud::HudPlayTimeRewardButtonPresenter>();
        c.Bind<Ui::Hud::HudPaidButtonsPanelPresenter>();
        c.Bind<Ui::Hud::HudOfferButtonPresenter>();
        c.Bind<Ui::Hud::HudBackpackOfferButtonPresenter>();
        c.Bind<Ui::Hud::HudSubscriptionButton>();
        c.Bind<Ui::Hud::HudShopOpenerButton>();
        c.Bind<Ui::Hud::HudPurchaseGiftButton>();
        c.Bind<Ui::Hud::HudPlayTimeRewardButton>();
        c.Bind<Ui::Hud::HudOfferButton>();
        c.Bind<Ui::Hud::HudChestVipButton>();
        c.Bind<Ui::Hud::HudAdContainerButton>();
        c.Bind<Ui::Hud::HudBackpackOfferButton>();
        scene.BindPanel<Ui::Hud::HudPaidButtonsPanel>(std::string(Ui::Hud::HudPaidButtonsPanelAddress));
        c.Bind<ColumnWindow>();
        // Has to follow the binding of ColumnWindow. ResolveAll asks for IWindow, and the window
        // is found under it through its Injection alias, although the Bind call names only the
        // class.
        Tarvesk::Windows::WindowsInitializer({controller, c.ResolveAll<Tarvesk::Windows::IWindow>(), c, scene.dudero})
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<ColumnWindow>());
        Platform::Tasks::Task<> open =
            controller.OnOpenWindow(Ui::WindowTypeKey::Of<ColumnWindow>(), Tarvesk::Windows::EOpenWindowType::Default,
                                    Tarvesk::Windows::WindowArgument());
        // Opening is a task that may still be pending when OnOpenWindow returns, so the scene is
        // run with it before the result is judged.
        scene.Run(open);
        // A pending or failed opening ends construction, so a PaidColumnScene that exists has its
        // window open. The message is the same for both cases and does not carry the task's own
        // error.
        if (!open.IsDone() || open.IsFaulted()) throw std::runtime_error("the column's window did not open");
    }

    Ui::Hud::HudPaidButtonsPanel& Panel() { return scene.container.Resolve<Ui::Hud::HudPaidButtonsPanel>(); }
    Ui::Hud::HudPaidButtonsPanelView& View() {
        // A missing view throws here, so callers get a reference they need not check.
        auto* view = Panel().GetView<Ui::Hud::HudPaidButtonsPanelView>();
        if (view == nullptr) throw Platform::Exception("the panel has no view");
        return *view;
    }

    // Declared first because the controller's initializer reads its scheduler, and C++ builds
    // members in the order of declaration.
    Support::Windows::PanelScene scene{0.05};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    NullOpener opener;
    // The contexts stand above the two providers, whose initializers take them.
    SharedContext shared;
    OffersContext offers;
    ::Shared::SharedContextProvider sharedProvider{shared};
    ::Shared::OffersContextProvider offersProvider{Platform::Di::byHand, offers};
    Ui::Offers::Database::OfferSettingsDatabase settings;
    Clock clock;
    Icons icons;
    Testing::TextTable texts;
    Support::Analytics::RecordingAnalyticsProvider analyticsProvider;
    Platform::Engine::EngineTime analyticsTime;
    // The real controller over a recording provider: events the buttons send go through the
    // production path and can be read from analyticsProvider.
    Zelk::Analytics::AnalyticsController analytics{analyticsProvider, analyticsTime};
    Support::Economy::FixedSubscriptions subscriptions;
    Funnel funnel;
    Gift gift;
    Shop shop;
    Advert advert;
    Filler filler;
    GameSettings::MiscellaneousSettings misc{{GameSettings::MiscellaneousSettings::PlatformSpecific{}}};
    // The real claim processor over the fakes. Its initializer takes sharedProvider, clock, misc
    // and filler, so all four must stay declared above it.
    TradeImplementation::FreeContainerClaimProcessor crate{{sharedProvider, clock, misc, filler}};
    TradeImplementation::Assets::ProductsDatabaseAsset products;
    Support::Offers::RecordingBackpackOfferOpener backpacks;
};

} // namespace PaidScene
