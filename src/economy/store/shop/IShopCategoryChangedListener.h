#pragma once

#include "economy/store/keys/EProductCategory.h"

namespace Ui::Store {

// Told of every tab the shop selects.
class IShopCategoryChangedListener {
public:
    virtual ~IShopCategoryChangedListener() = default;
    virtual void OnChanged(Trade::EProductCategory category) = 0;
};

// Tells every bound listener, in binding order.
class IShopCategoryChangedProvider {
public:
    virtual ~IShopCategoryChangedProvider() = default;
    virtual void ChangeCategory(Trade::EProductCategory category) = 0;
};

} // namespace Ui::Store
