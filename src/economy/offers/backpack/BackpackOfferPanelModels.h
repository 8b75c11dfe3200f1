#pragma once

// What the backpack offer windows do: show the offers they were opened with while their panel is
// active, buy through the store with the backpack purchase's callback, draw the one-backpack
// window's bonus cells from the popups' item pool, and report openings and closings.

#include "economy/offers/analytics/IBackpackOfferAnalytics.h"
#include "economy/offers/backpack/BackpackOfferPresenters.h"
#include "economy/offers/backpack/BackpackOfferBuyProcessor.h"
#include "economy/offers/backpack/BackpackOfferInfoFiller.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "ui/framework/popups/pools/PopupWidgetPools.h"

#include <cstdint>
#include <memory>

namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace TradeImplementation {
class IProductPurchaser;
}

namespace Ui::Offers {

// Buys the offer's product with the backpack purchase's callback; an answer that comes after the
// model is gone reaches nothing.
class BackpackOfferBuyer {
public:
    BackpackOfferBuyer(Shared::OffersContextProvider& offers, TradeImplementation::IProductPurchaser& purchaser,
                       BackpackOfferBuyProcessor& processor, const char* owner)
        : _offers(offers), _purchaser(purchaser), _processor(processor), _owner(owner) {}

    // Nothing, with one error, when no offer has that id or it sells no product.
    void Buy(const OfferId& id);

private:
    Shared::OffersContextProvider& _offers;
    TradeImplementation::IProductPurchaser& _purchaser;
    BackpackOfferBuyProcessor& _processor;
    const char* _owner;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// What BackpackOfferPanelModel keeps.
struct BackpackOfferPanelModelNeeds {
    BackpackOfferPanelPresenter& _presenter;
    Ui::Popup::ItemWidgetPool& _pool;
    BackpackOfferInfoFiller& _filler;
    Shared::OffersContextProvider& _offers;
    TradeImplementation::IProductPurchaser& _purchaser;
    BackpackOfferBuyProcessor& _processor;
    Ecs::Analytics::IBackpackOfferAnalytics& _analytics;
    Tarvesk::Windows::IWindowOpener& _windows;
};

class BackpackOfferPanelModel final : private Platform::Di::Keeps<BackpackOfferPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    explicit BackpackOfferPanelModel(const BackpackOfferPanelModelNeeds& needs)
        : Keeps(needs), _buyer(needs._offers, needs._purchaser, needs._processor, "BackpackOfferPanelModel") {}

    // Only while the panel is active: the window's Open sets the id before the panel shows, and
    // the activation fires it again.
    void OnProduct(const OfferId& id);
    void OnButton();
    // Returns the cells in use, then takes one per bonus item.
    void CreateCells(const BackpackOfferInfo& offer);
    void OnClose();
    void OnOpen();

private:
    void ReturnCells();

    BackpackOfferBuyer _buyer;
};

// What TwoBackpacksOfferPanelModel keeps.
struct TwoBackpacksOfferPanelModelNeeds {
    TwoBackpacksOfferPanelPresenter& _presenter;
    BackpackOfferInfoFiller& _filler;
    Shared::OffersContextProvider& _offers;
    TradeImplementation::IProductPurchaser& _purchaser;
    BackpackOfferBuyProcessor& _processor;
    Ecs::Analytics::IBackpackOfferAnalytics& _analytics;
    Tarvesk::Windows::IWindowOpener& _windows;
};

class TwoBackpacksOfferPanelModel final : private Platform::Di::Keeps<TwoBackpacksOfferPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    explicit TwoBackpacksOfferPanelModel(const TwoBackpacksOfferPanelModelNeeds& needs)
        : Keeps(needs), _buyer(needs._offers, needs._purchaser, needs._processor, "TwoBackpacksOfferPanelModel") {}

    // Only while the panel is active; a list without two ids shows nothing, with one error.
    void OnProduct(const OfferIdList& ids);
    // Buys offer 0 or 1; another index buys nothing, with one error.
    void OnButton(std::int32_t index);
    void OnClose();
    void OnOpen();

private:
    BackpackOfferBuyer _buyer;
};

} // namespace Ui::Offers
