#pragma once

#include "economy/offers/keys/EOfferType.h"
#include "economy/store/IStore.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <array>
#include <cstdint>

namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Shared {
class OffersContextProvider;
}
namespace TradeImplementation {
class IBuyNotificator;
class IProductDatabase;
} // namespace TradeImplementation
namespace TradeImplementation::Assets {
class ShopShelfDatabase;
}
namespace Ui {
class IIconDatabase;
class IShopOpener;
} // namespace Ui
namespace Ui::Popup {
class IPopupBuilder;
}

namespace Ui::Store {

// What ShopBuyProcessor keeps.
struct ShopBuyProcessorNeeds {
    Trade::IStore& _store;
    TradeImplementation::IBuyNotificator& _notificator;
    ::Shared::OffersContextProvider& _offers;
    IShopOpener& _shopOpener;
    const TradeImplementation::Assets::ShopShelfDatabase& _shelf;
    const IIconDatabase& _icons;
    const TradeImplementation::IProductDatabase& _products;
    Popup::IPopupBuilder& _popup;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// A shop deal that buys: asks the store, then lets no further tap through for two seconds of real
// time, and answers the result: the lacking-coins popup that leads to the coin tab, the buy notice's
// request, and the marking of the timed offer the product completes.
class ShopBuyProcessor final : public Platform::Di::IDisposable, private Platform::Di::Keeps<ShopBuyProcessorNeeds> {
public:
    static constexpr std::int64_t PauseMilliseconds = 2000;
    static constexpr const char* CaptionKey = "Ui.Share.NoCoins";
    static constexpr const char* DescriptionKey = "Ui.Share.NoCoins.Description";
    static constexpr const char* BuyKey = "Ui.Buttons.Buy";
    static constexpr const char* QuantityLabel = "x";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit ShopBuyProcessor(const ShopBuyProcessorNeeds& needs);
    ~ShopBuyProcessor() override;
    ShopBuyProcessor(const ShopBuyProcessor&) = delete;
    ShopBuyProcessor& operator=(const ShopBuyProcessor&) = delete;

    // Lost while paused; otherwise buys and pauses.
    void OnOfferPressed(const Trade::ProductId& id);
    // The store's answer.
    void OnBuy(const Trade::ProductId& id, Trade::EPurchaseResult result);
    // The pause and a store answer still due end with the scene: nothing resumes into it.
    void Dispose() override { _lifetime.Cancel(); }

    bool IsPaused() const { return _isPaused; }

private:
    // The offer types whose current offer a purchase can complete, in this order.
    static constexpr std::array<Ecs::Offers::EOfferType, 4> _types{
        Ecs::Offers::EOfferType::Set, Ecs::Offers::EOfferType::Pet, Ecs::Offers::EOfferType::Tools,
        Ecs::Offers::EOfferType::Backpack};

    void StartPause();
    Platform::Tasks::Task<> Pause(Platform::Tasks::CancellationToken token);
    void ShowNotEnoughCurrency(const Trade::ProductId& id);
    void OnSuccess(const Trade::ProductId& id);

    bool _isPaused = false;
    Platform::Tasks::CancellationSource _lifetime; // last: cancels pending work before the rest goes
};

} // namespace Ui::Store
