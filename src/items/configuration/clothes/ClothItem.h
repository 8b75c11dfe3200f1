#pragma once

#include "combat/keys/Weapons/EItemSoundType.h"
#include "items/storekeeper/Clothes/EBodyMask.h"
#include "items/storekeeper/Clothes/ECloth.h"
#include "items/storekeeper/Clothes/EClothEffect.h"
#include "items/storekeeper/Clothes/EClothParameter.h"
#include "items/storekeeper/EPropertyLevel.h"
#include "items/storekeeper/ItemExtensions.h"

#include <cstdint>
#include <vector>

namespace Storekeeper::Clothes {

// One sheet value a worn item changes: a flat amount and a fraction (0.25 is +25 %).
struct ClothParameter {
    EClothParameter Type = EClothParameter::Attack;
    float Amount = 0;
    float Percent = 0;
};

struct ClothEffect {
    EClothEffect Type = EClothEffect::None;
    ::Storekeeper::EPropertyLevel Amount = ::Storekeeper::EPropertyLevel::Tier1;
};

// The first parameter of that type in the list, or none.
inline const ClothParameter* FindIn(const std::vector<ClothParameter>& parameters, EClothParameter type) {
    for (const ClothParameter& parameter : parameters) {
        if (parameter.Type == type) return &parameter;
    }
    return nullptr;
}

// What one kind of clothing or bag does when worn; TypeId is its slot.
class ClothItem : public ::Zelk::Storekeeper::AItemExtension<::Ecs::Shared::ECloth> {
public:
    // The item's durability at creation when 1 or more.
    std::int32_t Durability = 0;
    bool IsRepairable = false;
    std::vector<ClothParameter> Parameters;
    std::vector<ClothEffect> Effects;
    ::Ecs::Shared::EBodyMask Mask = ::Ecs::Shared::EBodyMask::None;
    // The model variant of the worn item.
    std::int32_t Model = 0;
    ::Ecs::Games::Weapons::EItemSoundType SoundType = ::Ecs::Games::Weapons::EItemSoundType::None;

    const ClothParameter* FindParameter(EClothParameter type) const { return FindIn(Parameters, type); }
};

} // namespace Storekeeper::Clothes
