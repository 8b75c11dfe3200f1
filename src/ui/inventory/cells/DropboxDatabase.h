#pragma once

// The drop boxes by id: the loot boxes each one always gives and those it may give, from the
// products asset's "DropboxEntries" (none shipped yet; their table comes with the drop boxes).

#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/assets/RewardTables.h"
#include "economy/store/keys/DropboxId.h"
#include "platform/di/Injection.h"
#include "services/logging/D.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Trade {

class IDropboxDatabase {
public:
    virtual ~IDropboxDatabase() = default;
    // None for an id without a row, which is logged.
    virtual const DropboxEntry* Get(const Ecs::Shared::DropboxId& id) const = 0;
    // Whether the id is a drop box's, asked of any id without a log.
    virtual bool Contains(const Ecs::Shared::DropboxId& id) const = 0;
};

class DropboxDatabase final : public IDropboxDatabase {
public:
    using Injection = Platform::Di::Interfaces<IDropboxDatabase>;

    DropboxDatabase() = default;
    // The asset's rows; a later row of an id replaces the earlier.
    explicit DropboxDatabase(const TradeImplementation::Assets::ProductsDatabaseAsset& asset) {
        for (const DropboxEntry& row : asset.DropboxEntries) Add(row);
    }

    const DropboxEntry* Get(const Ecs::Shared::DropboxId& id) const override {
        for (const DropboxEntry& entry : _entries)
            if (entry.Id == id) return &entry;
        D::Error("The \"" + id.ToString() + "\" was not found in db Trade.DropboxDatabase!");
        return nullptr;
    }
    bool Contains(const Ecs::Shared::DropboxId& id) const override {
        for (const DropboxEntry& entry : _entries)
            if (entry.Id == id) return true;
        return false;
    }
    // A row of an id already held replaces it.
    void Add(DropboxEntry entry) {
        for (DropboxEntry& held : _entries) {
            if (held.Id == entry.Id) {
                held = std::move(entry);
                return;
            }
        }
        _entries.push_back(std::move(entry));
    }

private:
    std::vector<DropboxEntry> _entries;
};

} // namespace Trade
