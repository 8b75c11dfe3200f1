#pragma once

// Drawings (blueprint papers) and drawing tubes: their table rows and the values that learning,
// opening a tube and the drawing screens hand around.

#include "core/ids/AId.h"
#include "economy/store/keys/TradeItemId.h"
#include "items/storekeeper/ItemId.h"
#include "world/stations/keys/BlueprintId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ui::Drawings {

// Visible: the blueprint is listed before its drawing is learnt, but can't be crafted. Hidden: it
// is not listed until then.
enum class EDrawingType : std::int32_t { Visible = 0, Hidden = 1 };

struct DrawingEntry {
    Zelk::Storekeeper::ItemId DrawingId;
    EDrawingType Type = EDrawingType::Visible;
    ::Blueprints::BlueprintId BlueprintId;
    // What the drawing shows as the blueprint's result.
    Zelk::Storekeeper::ItemId OpenedItemId;
};

struct DrawingTubeLootBoxId : Gaming::AId<DrawingTubeLootBoxId, std::string> {
    using AId::AId;

    operator const std::string&() const { return Value(); }
};

// One drawing a tube may give and its weight; the quantity is not used by tubes.
struct LootBoxItem {
    Trade::TradeItemId Item;
    std::int32_t Quantity = 0;
    float Chance = 0.0f;
};

struct DrawingTubeLootBoxEntry {
    DrawingTubeLootBoxId Id;
    Zelk::Storekeeper::ItemId DrawingTubeId;
    std::vector<LootBoxItem> Items;
};

// Where a rolled drawing went: the player's inventory, or the mailbox when it did not fit.
struct DrawingRollResult {
    Zelk::Storekeeper::ItemId ItemId;
    bool InInventory = false;
};

struct OpenedItemData {
    Zelk::Storekeeper::ItemId ItemId;
    Zelk::Storekeeper::ItemId ItemTypeId;
    std::string DrawingIcon;
    std::string LocalizedName;
    std::string LocalizedDescription;
};

// The tube table by tube item id; the store's filler fills it from the products asset.
class IDrawingTubeLootBoxDatabase {
public:
    virtual ~IDrawingTubeLootBoxDatabase() = default;
    // Logs and gives null for a tube the table lacks.
    virtual const DrawingTubeLootBoxEntry* Get(const Zelk::Storekeeper::ItemId& tube) const = 0;
};

} // namespace Ui::Drawings
