#pragma once

#include "core/text/EnumText.h"
#include "creatures/keys/ECharacterType.h"
#include "platform/math/Vector3.h"
#include "services/logging/NumberText.h"

#include <cstdint>
#include <string>

// The pieces of the texts Game components print for inspection and logs.
namespace Ecs::Games::Texts {

// A float as the game prints it by default.
inline std::string Number(float value) { return Logging::NumberText(value); }

// A vector as the engine prints it: "(x, y, z)" with two decimals each.
inline std::string VectorText(const Platform::Vector3& value) {
    return "(" + Logging::Fixed2(value.x) + ", " + Logging::Fixed2(value.y) + ", " + Logging::Fixed2(value.z) + ")";
}

inline std::string CharacterTypeText(ECharacterType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Mutant"}, {1, "Human"},     {2, "Animal"},
                                                        {3, "Nest"},   {4, "Mechanism"}, {5, "Turret"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Games::Texts
