/*
 * Pairs each short human animation with a fixed 32-bit number and gives its name as text through a
 * lookup table in the same header. The enum and the table spell out the same number and name pairs
 * separately, so a new value needs an entry in both.
 */
#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Humans::Enums {

// A short animation a human plays.
enum class EHumanAnimatorAction : std::int32_t {
    // Lies below the run from 0 to 15. Zero is a real action, PickUpFromFloor, so a
    // zero-initialised variable does not mean None.
    None = -1,
    PickUpFromFloor = 0,
    Activate = 1,
    Drink = 2,
    PickUpFromTable = 3,
    Bored = 4,
    Wave = 5,
    Gather = 6,
    Eat = 7,
    Chop = 8,
    Die = 9,
    LookAround = 10,
    Talk = 11,
    Revive = 12,
    BackpackOpen = 13,
    BackpackClose = 14,
    WakingUp = 15,
};

// The value is widened to 64 bits and handed to EnumText together with the table; Wave, for
// example, goes in as 5, whose row holds "Wave".
inline std::string ToString(EHumanAnimatorAction value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{-1, "None"},
                                                        {0, "PickUpFromFloor"},
                                                        {1, "Activate"},
                                                        {2, "Drink"},
                                                        {3, "PickUpFromTable"},
                                                        {4, "Bored"},
                                                        {5, "Wave"},
                                                        {6, "Gather"},
                                                        {7, "Eat"},
                                                        {8, "Chop"},
                                                        {9, "Die"},
                                                        {10, "LookAround"},
                                                        {11, "Talk"},
                                                        {12, "Revive"},
                                                        {13, "BackpackOpen"},
                                                        {14, "BackpackClose"},
                                                        {15, "WakingUp"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Humans::Enums
