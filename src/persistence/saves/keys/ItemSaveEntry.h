#pragma once

namespace Saves {

// Least stand-in for the stored item record of the inventory; the items subsystem completes it.
struct ItemSaveEntry {
    friend bool operator==(const ItemSaveEntry&, const ItemSaveEntry&) = default;
};

} // namespace Saves
