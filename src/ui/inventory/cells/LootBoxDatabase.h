#pragma once

// The loot boxes a crate can hold and what each may give: one entry per LootBoxId, from the products
// asset's "LootBoxEntries" (none shipped yet; their table comes with the loot boxes).

#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/assets/RewardTables.h"
#include "economy/store/keys/TradeItemId.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "services/logging/D.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Trade {

// The loot boxes by id.
class ILootBoxDatabase {
public:
    virtual ~ILootBoxDatabase() = default;
    // None for an id without a row, which is logged.
    virtual const LootBoxEntry* Get(const Ecs::Lootbox::LootBoxId& id) const = 0;
};

class LootBoxDatabase final : public ILootBoxDatabase {
public:
    using Injection = Platform::Di::Interfaces<ILootBoxDatabase>;

    LootBoxDatabase() = default;
    // The asset's rows; a later row of an id replaces the earlier.
    explicit LootBoxDatabase(const TradeImplementation::Assets::ProductsDatabaseAsset& asset) {
        for (const LootBoxEntry& row : asset.LootBoxEntries) Add(row);
    }

    const LootBoxEntry* Get(const Ecs::Lootbox::LootBoxId& id) const override;
    // None for an id without a row.
    const LootBoxEntry* Find(const Ecs::Lootbox::LootBoxId& id) const {
        for (const LootBoxEntry& entry : _entries) {
            if (entry.Id == id) return &entry;
        }
        return nullptr;
    }
    // A row of an id already held replaces it.
    void Add(LootBoxEntry entry) {
        for (LootBoxEntry& held : _entries) {
            if (held.Id == entry.Id) {
                held = std::move(entry);
                return;
            }
        }
        _entries.push_back(std::move(entry));
    }
    const std::vector<LootBoxEntry>& Entries() const { return _entries; }

private:
    std::vector<LootBoxEntry> _entries;
};

inline const LootBoxEntry* LootBoxDatabase::Get(const Ecs::Lootbox::LootBoxId& id) const {
    if (const LootBoxEntry* entry = Find(id)) return entry;
    D::Error("The \"" + id.ToString() + "\" was not found in db Trade.LootBoxDatabase!");
    return nullptr;
}

} // namespace Trade
