#pragma once

// Loot on the ground between visits: written into the location's record and laid out again,
// without the fling, when the location is loaded.

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"

#include <cstdint>

namespace Ecs::Loot {

class LootFactory;

// What LootLocationSaveProcessor keeps.
struct LootLocationSaveProcessorNeeds {
    StorekeeperContext& _storekeeper;
    StructureContext& _structures;
};

// One record per pile whose container still holds something, keys 0, 1, 2, ... in walk order. A
// pile larger than a record's 16-bit quantity is written as several records at the same place.
class LootLocationSaveProcessor final : public Saves::ILocationSaveProcessor,
                                        private Platform::Di::Keeps<LootLocationSaveProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Saves::ILocationSaveProcessor>;

    static constexpr std::int32_t MaxRecordQuantity = INT16_MAX;

    explicit LootLocationSaveProcessor(const LootLocationSaveProcessorNeeds& needs);

    void Process(Saves::LocationSave& save) override;

private:
    Platform::Ecs::Group<StorekeeperEntity>& _containers;
};

// What LootLoadProcessor keeps.
struct LootLoadProcessorNeeds {
    LootFactory& _factory;
};

// Every record in order, each pile made without waiting and without the fling; a record of no item
// or of a quantity below 1 is skipped with a warning.
class LootLoadProcessor final : public Saves::ILocationLoadProcessor,
                                private Platform::Di::Keeps<LootLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Saves::ILocationLoadProcessor>;

    using Keeps::Keeps;

    void Load(const Saves::LocationSave& save) override;
};

} // namespace Ecs::Loot
