#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Sound {

// A creature's voice sound by occasion.
enum class EAgentSoundName : std::int32_t {
    Vigilant = 0,
    Hostile = 1,
    TakeDamage = 2,
    Dead = 3,
    Patrol = 4,
    Attack = 5,
    Accept = 6,
    Interact = 7,
    Retreat = 8,
    Scared = 9,
};

// The names it is written with, in content and in messages.
inline constexpr Ecs::Keys::EnumMember AgentSoundNameMembers[] = {
    {0, "Vigilant"}, {1, "Hostile"}, {2, "TakeDamage"}, {3, "Dead"},    {4, "Patrol"},
    {5, "Attack"},   {6, "Accept"},  {7, "Interact"},   {8, "Retreat"}, {9, "Scared"}};

inline std::string ToString(EAgentSoundName value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), AgentSoundNameMembers);
}

} // namespace Ecs::Sound
