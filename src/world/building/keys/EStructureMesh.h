/*
 * Gives each mesh kind of the merged walls and platforms a fixed number and a printable name. The
 * enum and the table of names are separate lists joined only by that number, which ToString looks
 * up through EnumText. A member added to the enum needs its row in the table as well, or its text
 * falls back to the bare number.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Building {

// The mesh kinds of the merged wall and platform meshes.
enum class EStructureMesh : std::int32_t {
    // A value-initialised EStructureMesh is Wall, not None, so a field that should start out empty
    // has to be set to None explicitly.
    Wall = 0,
    WallStraight = 1,
    WallCornerOuter = 2,
    WallCornerInner = 3,
    WallCrossT = 4,
    WallCrossX = 5,
    WallEnd = 6,
    WallEndShort = 7,
    WindowA = 8,
    WindowB = 9,
    DoorA = 10,
    DoorB = 11,
    Platform = 12,
    PlatformStraight = 13,
    PlatformCornerOuter = 14,
    PlatformCornerInner = 15,
    // The wide windows come after the platform kinds, so the window kinds are 8, 9, 16 and 17 and
    // no single range test covers them. A test for 12 and above takes in more than platforms.
    WindowWideA = 16,
    WindowWideB = 17,
    None = 18,
};

// Its members by value and name, for texts and content tables.
inline constexpr Ecs::Keys::EnumMember EStructureMeshMembers[] = {{0, "Wall"},
                                                                  {1, "WallStraight"},
                                                                  {2, "WallCornerOuter"},
                                                                  {3, "WallCornerInner"},
                                                                  {4, "WallCrossT"},
                                                                  {5, "WallCrossX"},
                                                                  {6, "WallEnd"},
                                                                  {7, "WallEndShort"},
                                                                  {8, "WindowA"},
                                                                  {9, "WindowB"},
                                                                  {10, "DoorA"},
                                                                  {11, "DoorB"},
                                                                  {12, "Platform"},
                                                                  {13, "PlatformStraight"},
                                                                  {14, "PlatformCornerOuter"},
                                                                  {15, "PlatformCornerInner"},
                                                                  {16, "WindowWideA"},
                                                                  {17, "WindowWideB"},
                                                                  {18, "None"}};

// The member's name, or the number for a value no member has.
inline std::string ToString(EStructureMesh value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EStructureMeshMembers);
}

} // namespace Ecs::Building
