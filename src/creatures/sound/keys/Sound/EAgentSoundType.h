#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Sound {

// The voice set of a creature.
enum class EAgentSoundType : std::int32_t {
    None = 0,
    Player = 1,
    Crazy = 2,
    Mechanic = 3,
    Fat = 4,
    Boar = 5,
    Bear = 6,
    Sheep = 7,
    Dog = 8,
    Gates = 9,
};

// The names it is written with, in content and in messages.
inline constexpr Ecs::Keys::EnumMember AgentSoundTypeMembers[] = {
    {0, "None"}, {1, "Player"}, {2, "Crazy"}, {3, "Mechanic"}, {4, "Fat"},
    {5, "Boar"}, {6, "Bear"},   {7, "Sheep"}, {8, "Dog"},      {9, "Gates"}};

inline std::string ToString(EAgentSoundType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), AgentSoundTypeMembers);
}

} // namespace Ecs::Sound
