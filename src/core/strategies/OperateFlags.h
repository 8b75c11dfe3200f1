#pragma once

#include <cstdint>

// Least stand-ins of the operate flags of structures and creatures: their data models complete
// them (and their texts) when those contexts get their components.
namespace Ecs::Structures {

enum class EStructureOperate : std::int32_t {
    None = 0,
    Closed = 1,
    Blocked = 2,
    Locked = 4,
    Broken = 8,
    Used = 16,
    Hidden = 32,
    Incident = 64,
    Raid = 128,
    Built = 256,
};

} // namespace Ecs::Structures

namespace Ecs::Games {

enum class EGameOperate : std::int32_t {
    None = 0,
    Idle = 1,
    Quest = 2,
    Hostile = 4,
    InBattle = 8,
    Dead = 16,
    Incident = 32,
    IncidentInProgress = 64,
    Injured = 128,
    Follow = 256,
};

} // namespace Ecs::Games
