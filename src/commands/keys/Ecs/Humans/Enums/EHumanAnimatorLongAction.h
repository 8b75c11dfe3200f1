#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Humans::Enums {

// A long animation (enter, loop, end) a human plays.
enum class EHumanAnimatorLongAction : std::int32_t {
    None = -1,
    GatherKneel = 0,
    GatherStandUp = 1,
    Mining = 2,
    Felling = 3,
    Brushwood = 4,
    ScrapMetal = 5,
    Dig = 6,
    StartBuildings = 7,
    Fear = 8,
    Sleeping = 9,
    Sleeping_1 = 10,
    Sleeping_2 = 11,
    DogSit = 12,
};

inline std::string ToString(EHumanAnimatorLongAction value) {
    static constexpr Ecs::Keys::EnumMember members[] = {
        {-1, "None"},     {0, "GatherKneel"}, {1, "GatherStandUp"}, {2, "Mining"},         {3, "Felling"},
        {4, "Brushwood"}, {5, "ScrapMetal"},  {6, "Dig"},           {7, "StartBuildings"}, {8, "Fear"},
        {9, "Sleeping"},  {10, "Sleeping_1"}, {11, "Sleeping_2"},   {12, "DogSit"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Humans::Enums
