#pragma once

#include "combat/keys/Umpire/ETeam.h"
#include "creatures/keys/EGender.h"
#include "items/storekeeper/Clothes/EBodyMask.h"
#include "platform/di/Installer.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Storekeeper {
class InventoryDatabase;
namespace Clothes {
class ClothItem;
}
} // namespace Storekeeper

namespace Ui {

// Item ids of the asset, each kind of its own so a body cloth is never chosen as a hat.
template <class Tag>
struct AppearanceItemId {
    std::string Value;
    friend bool operator==(const AppearanceItemId&, const AppearanceItemId&) = default;
};
using ClothHeadId = AppearanceItemId<struct ClothHeadTag>;
using ClothBodyId = AppearanceItemId<struct ClothBodyTag>;
using ClothLegsId = AppearanceItemId<struct ClothLegsTag>;
using ClothFootsId = AppearanceItemId<struct ClothFootsTag>;
using AppearanceWeaponId = AppearanceItemId<struct AppearanceWeaponTag>;

// The item table and the ids offered while authoring, by body slot and for weapons.
struct Databases {
    std::shared_ptr<const Storekeeper::InventoryDatabase> Database;
    std::vector<ClothHeadId> HeadIds;
    std::vector<ClothBodyId> BodyIds;
    std::vector<ClothLegsId> LegsIds;
    std::vector<ClothFootsId> FootsIds;
    std::vector<AppearanceWeaponId> WeaponIds;
};

// A designed character's numbers, as the character tables hold them.
struct Characteristics {
    std::int32_t Level = 1;
    std::int32_t Exp = 10;
    std::int32_t Health = 120;
    float Attack = 15.0f;
    float AttackCooldown = 0.1f;
    float RangeAttack = 1.2f;
    float RangeAttackDamage = 1.8f;
    float Speed = 3.5f;
    float PatrolSpeed = 1.33f;
    float VisionAngle = 86.0f;
    float VisionDistance = 5.5f;
    float VReactionTime = 1.5f;
    float VCooldownTime = 1.4f;
    float HearingDistance = 5.0f;
    std::string HearingType = "Linear";
    float HReactionTime = 1.8f;
    float HCooldownTime = 1.4f;
    float ChaseTime = 2.1f;
    float PsycheCost = -3.0f;
    float PsycheExecution = -2.0f;
    float MinMovementDistance = 0.0f;
    float IdleDuration = 0.0f;
    std::string Abilities;
    bool Overlord = false;
    bool IsExecutable = true;
};

// An authoring asset for a non-player character: its team, look and numbers, written to the log as
// the two rows of the character tables. It sits among a container's installer assets and binds
// nothing.
class CharacterAppearanceBuilder : public Platform::Di::IInstaller {
public:
    Databases Database;
    std::string NpcId;
    ::Ecs::Umpire::ETeam Team = ::Ecs::Umpire::ETeam::Any;
    Platform::Color SkinColor;
    ::Ecs::Shared::EGender Gender = ::Ecs::Shared::EGender::Male;
    std::int32_t FacialHair = 0;
    std::int32_t Hair = 0;
    Platform::Color HairColor;
    ClothHeadId Head;
    ClothBodyId Body;
    ClothLegsId Legs;
    ClothFootsId Foots;
    AppearanceWeaponId Weapon;
    ::Ecs::Shared::EBodyMask BodyMask = ::Ecs::Shared::EBodyMask::None;
    Characteristics Characteristic;

    void InstallBindings(Platform::Di::Container&) override {}

    // The first cloth item of that id, or nullptr (also without a table).
    const ::Storekeeper::Clothes::ClothItem* GetItem(std::string_view id) const;
    // That cloth item's model, 0 without one.
    std::int32_t GetModel(std::string_view id) const;
    void AddMask(std::string_view id);
    // The mask becomes what the head, body, legs and feet items hide, whatever it was.
    void CreateMask();
    // Refills the choice lists from the table: cloth ids by slot, melee and ranged weapon ids.
    void Collect();
    // Makes the mask, then logs the character row and the additional row.
    void CreateLog();

    // The rows CreateLog writes: 29 fields each followed by a tab; 17 fields with tabs between.
    std::string NpcRow() const;
    std::string AdditionalRow() const;
};

} // namespace Ui
