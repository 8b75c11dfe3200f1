/*
 * Copies each animation record into a shared read-only object under its type; Get hands out
 * references to these copies, not to the asset's own records.
 */
#include "combat/weapons/WeaponAnimations.h"

namespace Ecs::Games::Weapons {

WeaponAnimations::WeaponAnimations(const WeaponAnimationsNeeds& needs)
    : AContainerDatabase("Ecs.Games.Weapons.WeaponAnimations"), Keeps(needs) {
    for (const WeaponAnimationRecord& record : _asset.Records) {
        Add(record.Type, std::make_shared<const WeaponAnimationRecord>(record));
    }
}

WeaponAnimationRecordRef WeaponAnimations::Get(const EWeaponAnimationType& type) const {
    // The base must be named here: a plain Get would call this method again without end.
    return AContainerDatabase::Get(type);
}

} // namespace Ecs::Games::Weapons
