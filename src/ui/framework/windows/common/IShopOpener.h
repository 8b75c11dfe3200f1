#pragma once

#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/ProductId.h"
#include "ui/framework/windows/keys/EOpenWindowType.h"

#include <functional>

namespace Ui {

// Where every path to the shop goes: at once or as a deferred message that waits until the player
// is free. The return callback may be none; Back calls the last one given.
class IShopOpener {
public:
    using Callback = std::function<void()>;

    virtual ~IShopOpener() = default;
    virtual void Open(Callback callback, Trade::EProductCategory category) = 0;
    virtual void OpenQueued(Callback callback, Trade::EProductCategory category) = 0;
    virtual void Open(Callback callback, const Trade::ProductId& product,
                      Tarvesk::Windows::EOpenWindowType openType) = 0;
    virtual void OpenQueued(Callback callback, const Trade::ProductId& product,
                            Tarvesk::Windows::EOpenWindowType openType) = 0;
    virtual void Back() = 0;
};

} // namespace Ui
