#pragma once

#include "combat/keys/EWeaponAnimationType.h"
#include "core/databases/AContainerDatabase.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "platform/di/Injection.h"

#include <memory>

namespace Ecs::Games::Weapons {

using WeaponAnimationRecord = AnimationsDatabase::Record;
using WeaponAnimationRecordRef = std::shared_ptr<const WeaponAnimationRecord>;

// The animation sets of weapons and creature kinds by type.
class IWeaponAnimations {
public:
    virtual ~IWeaponAnimations() = default;
    // Null, with a logged error, for a type the sets lack.
    virtual WeaponAnimationRecordRef Get(const EWeaponAnimationType& type) const = 0;
};

// What WeaponAnimations keeps.
struct WeaponAnimationsNeeds {
    const AnimationsDatabase& _asset;
};

// Filled from the asset's records in order; a type given twice fails the construction.
class WeaponAnimations final : public ::Databases::AContainerDatabase<EWeaponAnimationType, WeaponAnimationRecordRef>,
                               public IWeaponAnimations,
                               private Platform::Di::Keeps<WeaponAnimationsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWeaponAnimations, Platform::Di::IDisposable>;

    explicit WeaponAnimations(const WeaponAnimationsNeeds& needs);

    WeaponAnimationRecordRef Get(const EWeaponAnimationType& type) const override;
};

} // namespace Ecs::Games::Weapons
