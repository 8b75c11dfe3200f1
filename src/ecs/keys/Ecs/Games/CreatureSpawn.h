#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "ecs/keys/Ecs/Npc/NpcId.h"
#include "ecs/keys/Ecs/Umpire/ETeam.h"

#include <cstdint>
#include <string>

namespace Ecs::Games {

// One creature spawn entry of a location.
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
