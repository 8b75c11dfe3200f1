#pragma once

// Least stand-in: the Dudero components need this type now; the reward widgets complete it.

namespace Dudero {

// A view that shows reward items.
class IRewardItemsView {
public:
    virtual ~IRewardItemsView() = default;
};

} // namespace Dudero
