#pragma once

#include "platform/di/Injection.h"
#include "world/stations/model/Drawings.h"

#include <span>

namespace Ecs::Storekeeper {
class IPlayerInventory;
}
namespace Platform {
class IRandom;
}
namespace Storekeeper::PickingUp {
class ISafeGiveStrategy;
}
namespace Trade {
class IStorage;
}

namespace Ui::Drawings {

// Opening a drawing tube: one drawing by weight, and taking a roll back for a reroll.
class IDrawingsOpenProcessor {
public:
    virtual ~IDrawingsOpenProcessor() = default;
    virtual DrawingRollResult RollDrawing(const Zelk::Storekeeper::ItemId& tube) = 0;
    virtual void RemoveDrawing(const DrawingRollResult& roll) = 0;
};

// The first item, in list order, at which the running sum of the weights reaches r. The sum is
// taken the same way as the total, so r equal to the total always reaches the last weighted item.
// Null for an empty list.
const LootBoxItem* PickByWeight(std::span<const LootBoxItem> items, float r);
float TotalWeight(std::span<const LootBoxItem> items);

// What DrawingsOpenProcessor keeps.
struct DrawingsOpenProcessorNeeds {
    const IDrawingTubeLootBoxDatabase& _tubes;
    Trade::IStorage& _mailbox;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
    ::Storekeeper::PickingUp::ISafeGiveStrategy& _give;
    Platform::IRandom& _random;
};

class DrawingsOpenProcessor final : public IDrawingsOpenProcessor,
                                    private Platform::Di::Keeps<DrawingsOpenProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDrawingsOpenProcessor>;
    using Keeps::Keeps;

    static constexpr const char* EmptyTube = "Can't find any of item!";

    // Drawings already learnt or held can come again. An empty tube, or one the table lacks,
    // throws.
    DrawingRollResult RollDrawing(const Zelk::Storekeeper::ItemId& tube) override;
    void RemoveDrawing(const DrawingRollResult& roll) override;
};

} // namespace Ui::Drawings
