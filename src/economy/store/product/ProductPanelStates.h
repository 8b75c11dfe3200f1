#pragma once

// The product window's two cases: a timed offer sold through its discount product, and a plain
// product of the catalogue. Each writes the preview's icon and reward label and the buy area's
// data when the window opens or shows, and buys through the store.

#include "economy/store/IStore.h"
#include "economy/store/product/IProductPanelState.h"
#include "ecs/Offers/OffersFwd.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ecs {
class IClock;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Store {
class IShopHelper;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace TradeImplementation {
class IBuyNotificator;
class IPaidProducts;
class IProductDatabase;
class OfferAnalytics;
} // namespace TradeImplementation

namespace TradeImplementation::Ui {

class ProductPanelPresenter;
class ProductPreviewPresenter;

// What OfferProductPanelState keeps.
struct OfferProductPanelStateNeeds {
    ProductPanelPresenter& _presenter;
    ProductPreviewPresenter& _preview;
    const IPaidProducts& _paidProducts;
    Trade::IStore& _store;
    Tarvesk::Windows::IWindowOpener& _windows;
    Zelk::Statistics::IStatistics& _statistics;
    Zelk::Analytics::IAnalytics& _analytics;
    OfferAnalytics& _offerAnalytics;
    IBuyNotificator& _buyNotificator;
    const Ecs::IClock& _clock;
};

class OfferProductPanelState final : public IProductPanelState,
                                     private Platform::Di::Keeps<OfferProductPanelStateNeeds> {
public:
    static constexpr const char* ShowCounter = "ShowOfferCount";
    static constexpr const char* PetAutoOpen = "Offer.Pet.AutoOpen.";
    static constexpr const char* PetAutoOpenKey = "Offer.Pet.AutoOpenKey";
    static constexpr const char* PetOpenType = "Offer.Pet.OpenType";
    static constexpr const char* YouCanGet = "Ui.OfferWindow.YouCanGet";

    using Injection = Platform::Di::Interfaces<IProductPanelState>;
    using Keeps::Keeps;

    EProductPanelState State() const override { return EProductPanelState::Offer; }
    bool Accepts(const ProductPreviewData& data) const override { return data.Offer() != nullptr; }
    void OnOpen(const ProductPreviewData& data) override;
    void OnBuy(const ProductPreviewData& data) override;
    void OnBuyLootBox(const ProductPreviewData&) override {}
    void OnClose(const ProductPreviewData&) override {}

private:
    void SetButtonData(OffersEntity& offer);
    void OnPurchase(const Trade::ProductId& product, Trade::EPurchaseResult result);

    // A purchase that answers after the scene went reaches nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// What DefaultProductPanelState keeps.
struct DefaultProductPanelStateNeeds {
    ProductPanelPresenter& _presenter;
    ProductPreviewPresenter& _preview;
    const IProductDatabase& _products;
    Trade::IStore& _store;
    Tarvesk::Windows::IWindowOpener& _windows;
};

class DefaultProductPanelState final : public IProductPanelState,
                                       private Platform::Di::Keeps<DefaultProductPanelStateNeeds> {
public:
    static constexpr const char* YouWillGet = "Ui.Share.YouWillGet";

    using Injection = Platform::Di::Interfaces<IProductPanelState>;

    // The shop's helper gives the crossed-out price; a scene without one shows none.
    DefaultProductPanelState(const DefaultProductPanelStateNeeds& needs, std::vector<::Ui::Store::IShopHelper*> helpers)
        : Keeps(needs), _helper(helpers.empty() ? nullptr : helpers.front()) {}

    EProductPanelState State() const override { return EProductPanelState::Product; }
    bool Accepts(const ProductPreviewData& data) const override { return data.Offer() == nullptr; }
    void OnOpen(const ProductPreviewData& data) override;
    void OnBuy(const ProductPreviewData& data) override;
    void OnBuyLootBox(const ProductPreviewData&) override {}
    void OnClose(const ProductPreviewData&) override {}

private:
    void SetButtonData(const Trade::ProductId& id);

    ::Ui::Store::IShopHelper* _helper;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// Seconds from now until the end, held to the 32-bit range.
std::int32_t SaturatedDuration(std::int64_t endTimestamp, std::int64_t now);

} // namespace TradeImplementation::Ui
