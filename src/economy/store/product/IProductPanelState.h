#pragma once

#include "economy/store/ProductPreviewData.h"
#include "economy/store/product/ProductPanelTypes.h"

namespace TradeImplementation::Ui {

// One case of the product window. The scene binds the offer's state before the plain product's;
// the panel model takes the first that accepts the data.
class IProductPanelState {
public:
    virtual ~IProductPanelState() = default;
    virtual EProductPanelState State() const = 0;
    virtual bool Accepts(const ProductPreviewData& data) const = 0;
    virtual void OnOpen(const ProductPreviewData& data) = 0;
    virtual void OnBuy(const ProductPreviewData& data) = 0;
    virtual void OnBuyLootBox(const ProductPreviewData& data) = 0;
    virtual void OnClose(const ProductPreviewData& data) = 0;
};

} // namespace TradeImplementation::Ui
