#pragma once

// The project's four loot-crate slots: their factory and their load at start.

#include "ecs/Lootbox/LootboxFwd.h"
#include "items/storekeeper/EGrade.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/styles/keys/ELootCrateState.h"
#include "world/structures/keys/Lootbox/LootCrateId.h"

#include <cstdint>
#include <optional>

namespace Platform {
class IRandom;
}
namespace Shared {
class LootboxContextProvider;
}
namespace Trade {
class ILootCrateDatabase;
struct LootCrateEntry;
} // namespace Trade
namespace Zelk::DataService {
class IDataService;
class ILoadReport;
} // namespace Zelk::DataService

namespace Ecs::Lootbox {

struct LootboxSave;

// The number of slots the player owns.
inline constexpr std::int32_t LootboxSlotCount = 4;

// What LootboxFactory keeps.
struct LootboxFactoryNeeds {
    ::Shared::LootboxContextProvider& _lootbox;
    const Trade::ILootCrateDatabase& _crates;
    Platform::IRandom& _random;
};

class LootboxFactory : private Platform::Di::Keeps<LootboxFactoryNeeds> {
public:
    using Keeps::Keeps;
    virtual ~LootboxFactory() = default;

    // A slot holding that crate (none: an empty id), its row's duration, grade, content and product.
    // A crate id without a row gives the slot the id and state only; the row's absence is logged.
    LootboxEntity& Create(const LootCrateId& id, std::int32_t index, Ui::Styles::ELootCrateState state);
    LootboxEntity& CreateEmpty(std::int32_t index, Ui::Styles::ELootCrateState state);
    virtual bool HasEmptyLootbox() const;
    // The first slot in context order without a product alias, or none.
    LootboxEntity* GetEmptyLootbox() const;
    // A crate of that grade, picked by the rows' chances, into the free slot; none when no slot is
    // free or no row has that grade (logged).
    LootboxEntity* TryGiveLootbox(Zelk::Storekeeper::EGrade grade);
    LootboxEntity& FillLootbox(LootboxEntity& slot, const Trade::LootCrateEntry& row);

    const Trade::ILootCrateDatabase& Crates() const { return _crates; }
};

// What LootboxLoadProcessor keeps.
struct LootboxLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    LootboxFactory& _factory;
    Zelk::DataService::ILoadReport& _report;
};

// Creates the slots once for the run: the stored crates from slot 0 on, then empty slots up to 3.
class LootboxLoadProcessor final : public Platform::Di::IInitializable,
                                   private Platform::Di::Keeps<LootboxLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;

    // A record that can't be read is logged, kept once as "LootboxSave.bak", and read as no crates.
    void Initialize() override;
    // An entry whose crate row is gone is skipped with an error naming it (the record kept once
    // as "LootboxSave.bak"); the others take the first slots in stored order.
    void Load(const LootboxSave& save);
    void CreateDefault(std::int32_t startFrom);
};

} // namespace Ecs::Lootbox
