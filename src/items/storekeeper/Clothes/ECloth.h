#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Shared {

// The clothing slots a model is put into: the first five are worn by people, the last three by the pet.
enum class ECloth : std::int32_t {
    Head = 0,
    Body = 1,
    Legs = 2,
    Foot = 3,
    Bag = 4,
    PetBag = 5,
    PetBody = 6,
    PetMask = 7,
};

inline constexpr Ecs::Keys::EnumMember EClothMembers[] = {{0, "Head"}, {1, "Body"},   {2, "Legs"},    {3, "Foot"},
                                                          {4, "Bag"},  {5, "PetBag"}, {6, "PetBody"}, {7, "PetMask"}};

inline std::string ToString(ECloth value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EClothMembers);
}
inline bool TryParse(std::string_view name, ECloth& value) { return Ecs::Keys::EnumParse(name, value, EClothMembers); }

} // namespace Ecs::Shared
