/*
 * Rolls one drawing from a tube by weight, gives it to the player, and can take it back. The
 * roll's result records where the drawing went, and RemoveDrawing relies on that, so the result
 * must be passed back unchanged.
 */
#include "world/stations/drawings/DrawingsOpenProcessor.h"

#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/storage/IStorage.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"

namespace Ui::Drawings {

float TotalWeight(std::span<const LootBoxItem> items) {
    float total = 0.0f;
    for (const LootBoxItem& item : items) total += item.Chance;
    return total;
}

// With weights 1, 3 and 6 the running sums are 1, 4 and 10, so r = 4 picks the second item and r =
// 4.5 the third. The weights need not add up to 1 or 100.
const LootBoxItem* PickByWeight(std::span<const LootBoxItem> items, float r) {
    float sum = 0.0f;
    for (const LootBoxItem& item : items) {
        sum += item.Chance;
        if (sum >= r) return &item;
    }
    return nullptr;
}

DrawingRollResult DrawingsOpenProcessor::RollDrawing(const Zelk::Storekeeper::ItemId& tube) {
    // A tube the table lacks is logged by the table; it gives nothing, as an empty one.
    const DrawingTubeLootBoxEntry* entry = _tubes.Get(tube);
    if (entry == nullptr) throw Platform::Exception(EmptyTube);
    const std::span<const LootBoxItem> items(entry->Items);
    const float r = _random.Range(0.0f, TotalWeight(items));
    const LootBoxItem* picked = PickByWeight(items, r);
    // Reached when the entry exists but its list is empty.
    if (picked == nullptr) throw Platform::Exception(EmptyTube);
    const Zelk::Storekeeper::ItemId drawing(picked->Item.Value());
    const bool inInventory = _give.GiveToPlayer(drawing, 1);
    return {drawing, inInventory};
}

void DrawingsOpenProcessor::RemoveDrawing(const DrawingRollResult& roll) {
    if (roll.InInventory)
        _inventory.Remove(roll.ItemId, 1);
    else
        _mailbox.Remove(roll.ItemId, 1);
}

} // namespace Ui::Drawings
