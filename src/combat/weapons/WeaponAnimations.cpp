#include "combat/weapons/WeaponAnimations.h"

namespace Ecs::Games::Weapons {

WeaponAnimations::WeaponAnimations(const AnimationsDatabase& asset)
    : AContainerDatabase("Ecs.Games.Weapons.WeaponAnimations") {
    for (const WeaponAnimationRecord& record : asset.Records) {
        Add(record.Type, std::make_shared<const WeaponAnimationRecord>(record));
    }
}

WeaponAnimationRecordRef WeaponAnimations::Get(const EWeaponAnimationType& type) const {
    return AContainerDatabase::Get(type);
}

} // namespace Ecs::Games::Weapons
