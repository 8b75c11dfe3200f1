#pragma once

// The loot boxes and what each may give, one row per LootBoxId, which ProductDatabaseFiller fills
// from the products asset's "LootBoxEntries". The spinner, the slot machines, drop boxes, stashes
// and the store's deals read it.

#include "economy/store/assets/RewardTables.h"
#include "platform/di/Injection.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"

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

    const LootBoxEntry* Get(const Ecs::Lootbox::LootBoxId& id) const override;
    // None for an id without a row.
    const LootBoxEntry* Find(const Ecs::Lootbox::LootBoxId& id) const;
    // A row of an id already held replaces it (the tests' and tools' tables); content goes through
    // AddContent, which refuses a second row of an id.
    void Add(LootBoxEntry entry);
    // Refuses a row whose id the table holds, as damaged content of that file.
    void AddContent(LootBoxEntry entry, std::string_view fileName);
    const std::vector<LootBoxEntry>& Entries() const { return _entries; }

private:
    // Rows are few (tens) and read by id only when a box opens, so a list in table order serves.
    std::vector<LootBoxEntry> _entries;
};

} // namespace Trade
