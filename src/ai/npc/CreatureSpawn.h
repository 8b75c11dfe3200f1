#pragma once

#include "ai/npc/keys/NpcId.h"
#include "combat/keys/Umpire/ETeam.h"

#include <cstdint>
#include <string>

namespace Ecs::Games {

// One spawn order of the current location; a new one is all zero, so the code building the
// location's creature list sets every field it means.
struct CreatureSpawn {
    std::string Group{};
    ::Ecs::Npc::NpcId Id{};
    ::Ecs::Umpire::ETeam Team{};
    std::int32_t Maximum{};
    std::int32_t Available{};
    bool Unique{};
    bool IsFollower{};
    bool IsAngry{};
};

} // namespace Ecs::Games
