#pragma once

// Goods of a real-money payment that are not saved yet keep the platform store from forgetting the
// payment. Whoever hands such goods out takes a hold while the purchase answers and releases it
// once the goods are in the game; the payment is saved and finished after its last hold goes. A
// hold dropped without a release leaves the payment unfinished, so the store delivers it again at
// the next start.

#include <functional>
#include <utility>

namespace Trade {

class IProduct;

class PurchaseHold {
public:
    PurchaseHold() = default;
    explicit PurchaseHold(std::function<void()> release) : _release(std::move(release)) {}
    PurchaseHold(PurchaseHold&& other) noexcept : _release(std::exchange(other._release, {})) {}
    PurchaseHold& operator=(PurchaseHold&& other) noexcept {
        _release = std::exchange(other._release, {});
        return *this;
    }
    PurchaseHold(const PurchaseHold&) = delete;
    PurchaseHold& operator=(const PurchaseHold&) = delete;
    ~PurchaseHold() = default;

    // Empty when nothing waits to be finished.
    explicit operator bool() const { return static_cast<bool>(_release); }
    // The goods are in the game; the first call counts, later ones do nothing.
    void Release() {
        if (auto release = std::exchange(_release, {})) release();
    }

private:
    std::function<void()> _release;
};

class IPurchaseHolds {
public:
    virtual ~IPurchaseHolds() = default;
    // While a payment answers (its purchase's callback, or a restored payment's listeners): a hold
    // on that payment. At any other time an empty hold.
    virtual PurchaseHold Hold() = 0;
};

// Told of a payment of an earlier run that the store delivered again with no caller, once its
// outcome was handed out: goods that are more than the outcome are given here.
class IRestoredPurchaseListener {
public:
    virtual ~IRestoredPurchaseListener() = default;
    virtual void OnRestoredPurchase(const IProduct& product, IPurchaseHolds& holds) = 0;
};

} // namespace Trade
