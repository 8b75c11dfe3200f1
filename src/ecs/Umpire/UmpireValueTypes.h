#pragma once

#include "character/Ids.h"
#include "combat/keys/Umpire/EDamageType.h"
#include "combat/keys/Umpire/IAura.h"
#include "combat/keys/Umpire/IBuff.h"
#include "combat/keys/Umpire/IMutation.h"
#include "core/ids/InstanceId.h"
#include "items/configuration/bonussets/BonusSetElement.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

// The records the Umpire components hold in their lists.
namespace Ecs::Umpire {

// One damage taken; the last of a creature's list is the killing hit.
struct DamageApplied {
    InstanceId Applicator;
    WeaponId Ability;
    EDamageType Type = EDamageType::Regular;
    float AppliedAt = 0;
    float Damage = 0;
    bool IsCritical = false;
    bool IsExecution = false;
};

enum class EModification : std::int32_t {
    Add = 0,
    Remove = 1,
};

enum class ESkill : std::int32_t {
    Service = 0,
    Melee = 1,
    Ranged = 2,
    Ability = 3,
    Trap = 4,
};

struct SkillModel {
    WeaponId Weapon;
    ESkill Kind = ESkill::Service;

    bool IsService() const { return Kind == ESkill::Service; }
    bool IsMelee() const { return Kind == ESkill::Melee; }
    bool IsRanged() const { return Kind == ESkill::Ranged; }
    bool IsAbility() const { return Kind == ESkill::Ability; }
    bool IsTrap() const { return Kind == ESkill::Trap; }
};

// One queued change of a buff, aura or mutation list.
template <typename T>
struct SkillModification {
    std::shared_ptr<T> Value;
    InstanceId Applicator;
    std::optional<SkillModel> Skill;
    EModification Kind = EModification::Add;

    SkillModification() = default;
    SkillModification(InstanceId applicator, std::shared_ptr<T> value, EModification kind,
                      std::optional<SkillModel> skill)
        : Value(std::move(value)), Applicator(applicator), Skill(std::move(skill)), Kind(kind) {}
};

using BuffModification = SkillModification<IBuff>;
using AuraModification = SkillModification<IAura>;
using MutationModification = SkillModification<IMutation>;

using BonusSetElementRef = std::shared_ptr<::Ecs::Storekeeper::BonusSetElement>;

enum class EArm : std::int32_t {
    Left = 0,
    Right = 1,
};

// A queued change of a weapon's durability; nothing in the game queues one yet.
struct WeaponDurabilityModification {
    float Value = 0;
    EArm Arm = EArm::Left;
    EModification Kind = EModification::Add;

    WeaponDurabilityModification() = default;
    WeaponDurabilityModification(EArm arm, float value, EModification kind) : Value(value), Arm(arm), Kind(kind) {}
};

} // namespace Ecs::Umpire
