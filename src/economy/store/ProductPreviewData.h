#pragma once

// What the product window is opened with: the product, the timed offer it belongs to (if any) and
// whether the window opened by itself. The offer is held retained for as long as any copy of the
// data lives, so a window that keeps the data while the offer ends never reads a recycled entity.

#include "economy/store/keys/ProductId.h"
#include "ecs/Offers/OffersEntity.h"
#include "platform/ecs/EntityRef.h"

#include <memory>
#include <utility>

namespace TradeImplementation::Ui {

class ProductPreviewData {
public:
    ProductPreviewData() = default;
    ProductPreviewData(Trade::ProductId productId, OffersEntity* offer, bool isAutoOpen)
        : ProductId(std::move(productId)), IsAutoOpen(isAutoOpen) {
        if (offer != nullptr)
            _offer = std::make_shared<Platform::Ecs::EntityRef<OffersEntity>>("ProductPreviewData", offer);
    }

    Trade::ProductId ProductId;
    bool IsAutoOpen = false;

    // The offer, none without one and once it was destroyed.
    OffersEntity* Offer() const {
        OffersEntity* offer = _offer != nullptr ? _offer->Get() : nullptr;
        return offer != nullptr && offer->isEnabled() ? offer : nullptr;
    }

private:
    std::shared_ptr<const Platform::Ecs::EntityRef<OffersEntity>> _offer;
};

} // namespace TradeImplementation::Ui
