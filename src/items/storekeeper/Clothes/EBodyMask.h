/*
 * Joins body parts into one number, a bit for each part, and converts that number to text. Masks
 * are built with operator| and printed through FlagsText, while parsing takes a single name. The
 * enum and the name table repeat the same pairs by hand, so a change to one needs the same change
 * in the other.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Shared {

// Body parts that clothing hides; a set of bits (no member has the value 32).
enum class EBodyMask : std::int32_t {
    None = 0,
    // From here on each value is a single bit, so parts combine without disturbing one another.
    HairDisabled = 1,
    FacialHairDisabled = 2,
    GlassDisabled = 4,
    MouthDisabled = 8,
    HeadDisabled = 16,
    PalmsDisabled = 64,
    ElbowDisabled = 128,
    ArmDisabled = 256,
    TorsoDisabled = 512,
    FeetDisabled = 1024,
    KneesDisabled = 2048,
    LegsDisabled = 4096,
    CrotchDisabled = 8192,
    EyesDisabled = 16384,
};

inline constexpr Ecs::Keys::EnumMember EBodyMaskMembers[] = {{0, "None"},
                                                             {1, "HairDisabled"},
                                                             {2, "FacialHairDisabled"},
                                                             {4, "GlassDisabled"},
                                                             {8, "MouthDisabled"},
                                                             {16, "HeadDisabled"},
                                                             {64, "PalmsDisabled"},
                                                             {128, "ElbowDisabled"},
                                                             {256, "ArmDisabled"},
                                                             {512, "TorsoDisabled"},
                                                             {1024, "FeetDisabled"},
                                                             {2048, "KneesDisabled"},
                                                             {4096, "LegsDisabled"},
                                                             {8192, "CrotchDisabled"},
                                                             {16384, "EyesDisabled"}};

// A combined mask needs FlagsText: HairDisabled | GlassDisabled is 5, which matches no single row
// of the table.
inline std::string ToString(EBodyMask value) {
    return Ecs::Keys::FlagsText(static_cast<std::int64_t>(value), EBodyMaskMembers);
}
// One member by its name; a mask of several is read member by member.
inline bool TryParse(std::string_view name, EBodyMask& value) {
    return Ecs::Keys::EnumParse(name, value, EBodyMaskMembers);
}

// A scoped enum has no built-in |, so both sides go through the underlying integer. HeadDisabled |
// PalmsDisabled gives 16 + 64 = 80; repeating a part changes nothing, and None leaves the other
// side as it is.
constexpr EBodyMask operator|(EBodyMask a, EBodyMask b) {
    return static_cast<EBodyMask>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

} // namespace Ecs::Shared
