#pragma once

#include "items/storekeeper/ItemId.h"

#include <vector>

namespace Ui::Drawings {

// The drawings' analytics events. Until the analytics service sends them, they are kept here in
// the order they happened, so the game's own checks can read them.
class DrawingsAnalytics {
public:
    void SendDrawingLearned(const Zelk::Storekeeper::ItemId& drawing) { _learned.push_back(drawing); }

    const std::vector<Zelk::Storekeeper::ItemId>& Learned() const { return _learned; }

private:
    std::vector<Zelk::Storekeeper::ItemId> _learned;
};

} // namespace Ui::Drawings
