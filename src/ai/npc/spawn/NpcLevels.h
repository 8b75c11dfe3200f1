#pragma once

#include "ai/npc/INpcLevelProvider.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/spawn/NpcSpawnInterfaces.h"
#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Platform {
class IRandom;
}

namespace Plan {
class LocationsDatabase;
}

namespace Ecs::Npc {

// What NpcLevelProvider keeps.
struct NpcLevelProviderNeeds {
    NpcContextProvider& _records;
    ::Shared::SharedContextProvider& _shared;
    Platform::IRandom& _random;
};

// A named character keeps its own level; any other creature is made around the player's level, by
// the scene kind's range of multipliers.
class NpcLevelProvider final : public INpcLevelProvider, private Platform::Di::Keeps<NpcLevelProviderNeeds> {
public:
    // The scene kind's range provider, if its installer binds one (the City's binds none).
    using Injection = Platform::Di::Interfaces<INpcLevelProvider>;

    NpcLevelProvider(const NpcLevelProviderNeeds& needs, std::vector<INpcLevelRangeProvider*> ranges)
        : Keeps(needs), _ranges(ranges.empty() ? nullptr : ranges.front()) {}

    // The record's Level; else a draw between max(a * L, 1) and max(b * L, 1), both included,
    // rounded to the nearest whole number with halves to even; (a, b) is (1, 1) in a scene whose kind
    // binds no range provider. Without a player record to read L from it throws.
    std::int32_t GetLevel(const NpcId& id) override;

    // Halves to even, held inside the int range.
    static std::int32_t RoundLevel(float value);

private:
    INpcLevelRangeProvider* _ranges;
};

// What RegularNpcLevelRangeProvider keeps.
struct RegularNpcLevelRangeProviderNeeds {
    ::Shared::SharedContextProvider& _shared;
    const ::Plan::LocationsDatabase& _locations;
    ::Shared::IncidentContextProvider& _incidents;
};

// Ordinary locations, the base and the arena: the current incident's level range when it has one,
// else the current location's row of the locations table, (1, 1) for a location without one.
class RegularNpcLevelRangeProvider final : public INpcLevelRangeProvider,
                                           private Platform::Di::Keeps<RegularNpcLevelRangeProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<INpcLevelRangeProvider>;

    using Keeps::Keeps;

    std::pair<float, float> GetLevelsRange() override;
};

// What RaidNpcLevelRangeProvider keeps.
struct RaidNpcLevelRangeProviderNeeds {
    ::Shared::RaidContextProvider& _raids;
};

// Raids: the level range of the raid entry being played, (1, 1) (the player's level) without one.
class RaidNpcLevelRangeProvider final : public INpcLevelRangeProvider,
                                        private Platform::Di::Keeps<RaidNpcLevelRangeProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<INpcLevelRangeProvider>;

    using Keeps::Keeps;

    std::pair<float, float> GetLevelsRange() override;
};

} // namespace Ecs::Npc
