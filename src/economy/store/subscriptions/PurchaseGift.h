#pragma once

// The one-time present for the player's first real-money purchase: its state in four statistics
// counters, the listener that grants it, and the models of its window.

#include "economy/store/Outcome.h"
#include "economy/store/keys/ProductId.h"
#include "economy/store/purchase/PurchaseHandlers.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <string>
#include <vector>

class DuderoContext;

namespace GameSettings {
class MiscellaneousSettings;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace TradeImplementation {
class IBuyNotificator;
class IPaidProducts;
class IProductDatabase;
class IProductPurchaser;
} // namespace TradeImplementation
namespace Ui {
class IShopOpener;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::PurchaseGift {

class IPurchaseGift {
public:
    virtual ~IPurchaseGift() = default;
    // The gift is shown and not yet taken.
    virtual bool IsAvailable() const = 0;
    // Available, and shown fewer than five times.
    virtual bool CanShowWindow() const = 0;
    virtual bool IsFirstTimeShowed() const = 0;
    virtual bool IsPurchaseDone() const = 0;
    virtual void Take() = 0;
    virtual void IncrementFirstTimeShowed() = 0;
    virtual void IncrementPurchaseDone() = 0;
    virtual void IncrementShowCount() = 0;
};

// What PurchaseGift keeps.
struct PurchaseGiftNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    const GameSettings::MiscellaneousSettings& _settings;
};

class PurchaseGift final : public IPurchaseGift, private Platform::Di::Keeps<PurchaseGiftNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPurchaseGift>;
    static constexpr const char* TakenKey = "PurchaseGiftTaken";
    static constexpr const char* PurchaseDoneKey = "PurchaseDone";
    static constexpr const char* FirstTimeShowKey = "PurchaseGiftFirstTimeShow";
    static constexpr const char* ShowCountKey = "PurchaseGiftShowCount";
    static constexpr int MaxShowCount = 5;

    using Keeps::Keeps;

    bool IsAvailable() const override;
    bool CanShowWindow() const override;
    bool IsFirstTimeShowed() const override;
    bool IsPurchaseDone() const override;
    void Take() override;
    void IncrementFirstTimeShowed() override;
    void IncrementPurchaseDone() override;
    void IncrementShowCount() override;

private:
    int Count(const char* key) const;
};

// What PurchaseGiftModel keeps.
struct PurchaseGiftModelNeeds {
    IPurchaseGift& _gift;
};

class PurchaseGiftModel final : private Platform::Di::Keeps<PurchaseGiftModelNeeds> {
public:
    using Keeps::Keeps;

    void Take(const Trade::ProductId&) { _gift.Take(); }
    bool IsPurchaseDone() const { return _gift.IsPurchaseDone(); }
    // Counts the first showing only.
    void SetFirstTimeShowed();
};

// The gift window's state and the clicks of its panel.
class PurchaseGiftPanelPresenter final {
public:
    Platform::Event<> OnStore;
    Platform::Event<> OnGetReward;
    Platform::Event<> OnCloseButton;

    // Listeners hear every set, also of an equal value.
    Platform::Event<bool> IsActiveChanged;
    Platform::Event<bool> IsPurchaseDoneChanged;
    Platform::Event<const std::vector<Trade::ItemRecord>&> ItemsChanged;

    bool IsActive() const { return _isActive; }
    void IsActive(bool value);
    bool IsPurchaseDone() const { return _isPurchaseDone; }
    void IsPurchaseDone(bool value);
    const Trade::ProductId& Purchase() const { return _purchase; }
    void Purchase(const Trade::ProductId& value) { _purchase = value; }
    const std::vector<Trade::ItemRecord>& Items() const { return _items; }
    void Items(std::vector<Trade::ItemRecord> value);

private:
    bool _isActive = false;
    bool _isPurchaseDone = false;
    Trade::ProductId _purchase;
    std::vector<Trade::ItemRecord> _items;
};

// What PurchaseGiftPanelModel keeps.
struct PurchaseGiftPanelModelNeeds {
    PurchaseGiftPanelPresenter& _presenter;
    PurchaseGiftModel& _model;
    const TradeImplementation::IProductDatabase& _products;
    Tarvesk::Windows::IWindowOpener& _windows;
    Ui::IShopOpener& _shop;
};

class PurchaseGiftPanelModel final : private Platform::Di::Keeps<PurchaseGiftPanelModelNeeds> {
public:
    // Its purchase returns to the root window: the subscription's own window came before.
    static constexpr const char* SubscriptionProduct = "Product.Subscription.Default";

    using Keeps::Keeps;

    // The counters and the gift's rows, at every showing.
    void OnShow();
    // Back, then the shop's Hot shelf, queued first.
    void OnStore();
    void OnClose();
    void OnGetReward();
};

// What PurchaseGiftListener keeps.
struct PurchaseGiftListenerNeeds {
    IPurchaseGift& _gift;
    PurchaseGiftModel& _model;
    const TradeImplementation::IPaidProducts& _paid;
    TradeImplementation::IProductPurchaser& _purchaser;
    DuderoContext& _ui;
    const TradeImplementation::IBuyNotificator& _notificator;
    Tarvesk::Windows::IWindowOpener& _windows;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// Grants the gift on the first paid purchase that succeeds, then opens its window once the player
// is back on the HUD, the shop or the world map and no purchase notice waits. A gift product sold
// for real money would earn the gift again with its own purchase: refused when the listener is made.
class PurchaseGiftListener final : public TradeImplementation::IPurchaseListener,
                                   public Platform::Di::IDisposable,
                                   private Platform::Di::Keeps<PurchaseGiftListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<TradeImplementation::IPurchaseListener, Platform::Di::IDisposable>;
    static constexpr const char* WindowElements[] = {"Root.Hud", "Root.OnlyShop", "Root.Map"};

    explicit PurchaseGiftListener(const PurchaseGiftListenerNeeds& needs);
    ~PurchaseGiftListener() override;

    void OnBeforePurchase(const Trade::ProductId&) override {}
    void OnPurchase(const Trade::ProductId& product, Trade::EPurchaseResult result) override;
    // Ends a wait still running.
    void Dispose() override { _lifetime.Cancel(); }

    bool IsGranting() const { return _granting; }

private:
    Platform::Tasks::Task<> WaitForWindow(Trade::ProductId product, Platform::Tasks::CancellationToken token);
    bool IsOnGiftWindow() const;

    bool _granting = false;
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ui::PurchaseGift
