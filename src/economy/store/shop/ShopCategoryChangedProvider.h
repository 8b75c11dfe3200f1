#pragma once

#include "economy/store/shop/IShopCategoryChangedListener.h"
#include "platform/di/Injection.h"

#include <utility>
#include <vector>

namespace Ui::Store {

// Tells every bound listener of a tab the shop selects, in binding order.
class ShopCategoryChangedProvider final : public IShopCategoryChangedProvider {
public:
    using Injection = Platform::Di::Interfaces<IShopCategoryChangedProvider>;

    explicit ShopCategoryChangedProvider(std::vector<IShopCategoryChangedListener*> listeners)
        : _listeners(std::move(listeners)) {}

    void ChangeCategory(Trade::EProductCategory category) override {
        for (IShopCategoryChangedListener* listener : _listeners) listener->OnChanged(category);
    }

private:
    std::vector<IShopCategoryChangedListener*> _listeners;
};

} // namespace Ui::Store
