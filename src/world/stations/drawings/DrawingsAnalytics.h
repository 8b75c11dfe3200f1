#pragma once

// What the drawings tell the analytics: the reporter lives with the analytics reporters, above the
// stations, so the stations reach it through this.

#include "items/storekeeper/ItemId.h"

namespace Trade {
class IProduct;
}

namespace Ui::Drawings {

class IDrawingsAnalytics {
public:
    virtual ~IDrawingsAnalytics() = default;

    // A tube rerolled by watching an advert, with the rerolled tube.
    virtual void SendAdReroll(const Zelk::Storekeeper::ItemId& tube) = 0;
    // Every tube reroll, with the product bought; only a coins price is reported.
    virtual void SendTubeCoinsAnalytics(const Trade::IProduct& product) = 0;
    // A drawing learnt and taken from its cell.
    virtual void SendDrawingLearned(const Zelk::Storekeeper::ItemId& drawing) = 0;
};

} // namespace Ui::Drawings
