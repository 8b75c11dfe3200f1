#pragma once

// The loot crates a burglar drone may deliver, one row per LootCrateId, which ProductDatabaseFiller
// fills from the products asset's "LootCrateEntries".

#include "economy/store/assets/RewardTables.h"
#include "items/storekeeper/EGrade.h"
#include "platform/di/Injection.h"
#include "world/structures/keys/Lootbox/LootCrateId.h"

#include <string_view>
#include <vector>

namespace Trade {

class ILootCrateDatabase {
public:
    virtual ~ILootCrateDatabase() = default;
    // None for an id without a row, which is logged.
    virtual const LootCrateEntry* Get(const Ecs::Lootbox::LootCrateId& id) const = 0;
    // The rows of that grade in table order. The list is one buffer every call refills, so it holds
    // until the next call.
    virtual const std::vector<const LootCrateEntry*>& Get(Zelk::Storekeeper::EGrade grade) const = 0;
    // Every row in table order.
    virtual const std::vector<LootCrateEntry>& Entries() const = 0;
};

class LootCrateDatabase final : public ILootCrateDatabase {
public:
    using Injection = Platform::Di::Interfaces<ILootCrateDatabase>;

    const LootCrateEntry* Get(const Ecs::Lootbox::LootCrateId& id) const override;
    const std::vector<const LootCrateEntry*>& Get(Zelk::Storekeeper::EGrade grade) const override;
    const std::vector<LootCrateEntry>& Entries() const override { return _entries; }

    // Refuses a row whose id the table holds, as damaged content of that file. Rows are added
    // while the table is filled, before anyone asks for a grade.
    void AddContent(LootCrateEntry entry, std::string_view fileName);

private:
    std::vector<LootCrateEntry> _entries;
    mutable std::vector<const LootCrateEntry*> _byGrade;
};

} // namespace Trade
