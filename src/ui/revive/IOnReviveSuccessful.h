#pragma once

namespace Trade {
class IProduct;
}

namespace Ui::Revive {

// Told of every revive carried out, in binding order.
class IOnReviveSuccessful {
public:
    virtual ~IOnReviveSuccessful() = default;
    // The product bought for it; none for a free, kit or forced revive.
    virtual void OnReviveSuccessful(const Trade::IProduct* product) = 0;
};

} // namespace Ui::Revive
