#pragma once

#include "creatures/keys/EGender.h"
#include "items/storekeeper/Clothes/EBodyMask.h"
#include "platform/math/Color.h"

#include <cstdint>

namespace Storekeeper::Clothes {

class ClothItem;

// The pieces of a body; a set of bits. Declared in the order the model's names are tried (None
// first), which is not the order of the values.
enum class EBodyParts : std::int32_t {
    None = 0,
    Head = 1,
    Hair = 16,
    FacialHair = 32,
    Glass = 64,
    Arms = 2,
    Elbow = 4,
    Palms = 8,
    Torso = 128,
    Crotch = 256,
    Legs = 512,
    Knees = 1024,
    Feet = 2048,
    Eyes = 4096,
};

// The kinds of clothing variants a model carries.
enum class EClothParts : std::int32_t {
    Hat = 0,
    Hair = 1,
    Glass = 2,
    FacialHair = 3,
    Bag = 4,
    Jacket = 5,
    Trousers = 6,
    Boots = 7,
    Straps = 8,
    Gloves = 9,
};

// For which gender a part of a model is made.
enum class EAvailableGender : std::int32_t {
    Both = 0,
    Male = 1,
    Female = 2,
};

struct AvailableGenderExtensions {
    static constexpr bool IsSame(EAvailableGender available, ::Ecs::Shared::EGender gender) {
        switch (available) {
        case EAvailableGender::Both:
            return true;
        case EAvailableGender::Male:
            return gender == ::Ecs::Shared::EGender::Male;
        case EAvailableGender::Female:
            return gender == ::Ecs::Shared::EGender::Female;
        }
        return false;
    }
};

constexpr EBodyParts operator|(EBodyParts a, EBodyParts b) {
    return static_cast<EBodyParts>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// The look handed to a model: colours, the variant index of each kind and what the worn clothes hide.
struct SkinData {
    Platform::Color SkinColor;
    Platform::Color HairColor;
    std::int32_t Hat = 0;
    std::int32_t Hair = 0;
    // Carried with the look; no model shows glasses from it.
    std::int32_t Glasses = 0;
    std::int32_t FacialHair = 0;
    std::int32_t Bag = 0;
    std::int32_t Jacket = 0;
    std::int32_t Trousers = 0;
    std::int32_t Boots = 0;
    // Carried with the look; straps are always hidden.
    std::int32_t Straps = 0;
    ::Ecs::Shared::EBodyMask BodyMask = ::Ecs::Shared::EBodyMask::None;

    // Stores the item's model in its slot (a jacket's in the straps too); a pet's slot throws
    // Platform::ArgumentOutOfRangeException.
    void SetCloth(const ClothItem& item);
};

} // namespace Storekeeper::Clothes
