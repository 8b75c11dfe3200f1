#pragma once

#include <cstdint>

namespace Ecs::Shared {

// Body parts that clothing hides; a set of bits (no member has the value 32).
enum class EBodyMask : std::int32_t {
    None = 0,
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

} // namespace Ecs::Shared
