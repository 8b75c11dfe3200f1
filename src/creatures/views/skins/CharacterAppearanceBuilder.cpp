/*
 * Formats an authored character as two tab-separated rows and writes them to the log. CreateLog
 * rebuilds the body mask from the four chosen cloth items first, because the additional row prints
 * it, and then appends the fields in column order. Ids are resolved by a linear search through the
 * database's cloth list, and an id that is not found contributes no mask bits and prints model 0.
 * Collect works apart from this and refills the choice lists from the same database.
 */
#include "creatures/views/skins/CharacterAppearanceBuilder.h"

#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "services/logging/D.h"
#include "ui/framework/styles/ColorExtensions.h"

#include <charconv>
#include <string>
#include <system_error>
#include <type_traits>

namespace Ui {

namespace CharacterAppearanceRows {

// The shortest text that reads back as the same float: 0.1, 1.33, 15.
std::string Number(float value) {
    char buffer[32];
    // to_chars ignores the locale, so the decimal separator is a point everywhere, and a float's
    // shortest form fits well within 32 characters.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string{};
}

std::string Number(std::int32_t value) { return std::to_string(value); }

// Appends a field and the tab that follows it.
template <class T>
void Field(std::string& row, const T& value) {
    // The branch is picked at compile time, so text types need no Number overload.
    if constexpr (std::is_floating_point_v<T> || std::is_integral_v<T>) {
        row += Number(value);
    } else {
        row += value;
    }
    row += '\t';
}

} // namespace CharacterAppearanceRows

const ::Storekeeper::Clothes::ClothItem* CharacterAppearanceBuilder::GetItem(std::string_view id) const {
    if (Database.Database == nullptr) return nullptr;
    for (const auto& cloth : *Database.Database->_cloth) {
        if (cloth != nullptr && cloth->ParentId.Value() == id) return cloth.get();
    }
    return nullptr;
}

std::int32_t CharacterAppearanceBuilder::GetModel(std::string_view id) const {
    const ::Storekeeper::Clothes::ClothItem* item = GetItem(id);
    return item == nullptr ? 0 : item->Model;
}

void CharacterAppearanceBuilder::AddMask(std::string_view id) {
    // Bits are only added here, so items hiding the same part combine, and an unknown id leaves
    // the mask as it was.
    if (const ::Storekeeper::Clothes::ClothItem* item = GetItem(id)) BodyMask = BodyMask | item->Mask;
}

void CharacterAppearanceBuilder::CreateMask() {
    // Without this reset, the bits of an item that has since been swapped out would stay in the
    // mask.
    BodyMask = ::Ecs::Shared::EBodyMask::None;
    AddMask(Head.Value);
    AddMask(Body.Value);
    AddMask(Legs.Value);
    AddMask(Foots.Value);
}

void CharacterAppearanceBuilder::Collect() {
    // The lists are cleared before the database is checked, so a missing database leaves them
    // empty instead of stale.
    Database.HeadIds.clear();
    Database.BodyIds.clear();
    Database.LegsIds.clear();
    Database.FootsIds.clear();
    Database.WeaponIds.clear();
    if (Database.Database == nullptr) return;
    for (const auto& cloth : *Database.Database->_cloth) {
        if (cloth == nullptr) continue;
        const std::string& id = cloth->ParentId.Value();
        switch (cloth->TypeId) {
        case ::Ecs::Shared::ECloth::Head:
            Database.HeadIds.push_back({id});
            break;
        case ::Ecs::Shared::ECloth::Body:
            Database.BodyIds.push_back({id});
            break;
        case ::Ecs::Shared::ECloth::Legs:
            Database.LegsIds.push_back({id});
            break;
        case ::Ecs::Shared::ECloth::Foot:
            Database.FootsIds.push_back({id});
            break;
        // Other cloth kinds, such as Bag, have no choice list.
        default:
            break;
        }
    }
    for (const auto& weapon : *Database.Database->_weapons) {
        if (weapon == nullptr) continue;
        if (weapon->TypeId == ::Ecs::Shared::EWeaponType::Melee ||
            weapon->TypeId == ::Ecs::Shared::EWeaponType::Ranged) {
            Database.WeaponIds.push_back({weapon->ParentId.Value()});
        }
    }
}

std::string CharacterAppearanceBuilder::NpcRow() const {
    using CharacterAppearanceRows::Field;
    const Characteristics& c = Characteristic;
    std::string row;
    // The order of the Field calls is the column order. The count is 8 leading fields, 11 floats,
    // 3 for hearing, the weapon, 5 floats and the abilities: 29.
    Field(row, "Npc." + NpcId);
    Field(row, ::Ecs::Umpire::ToString(Team));
    Field(row, std::string("Human"));
    Field(row, std::string("Player"));
    Field(row, std::string("0%"));
    Field(row, c.Level);
    Field(row, c.Exp);
    Field(row, c.Health);
    // With the default numbers this run prints 15, 0.1, 1.2, 1.8, 3.5, 1.33, 86, 5.5, 1.5, 1.4 and
    // 5. The text field HearingType ends the run.
    for (float value : {c.Attack, c.AttackCooldown, c.RangeAttack, c.RangeAttackDamage, c.Speed, c.PatrolSpeed,
                        c.VisionAngle, c.VisionDistance, c.VReactionTime, c.VCooldownTime, c.HearingDistance}) {
        Field(row, value);
    }
    Field(row, c.HearingType);
    Field(row, c.HReactionTime);
    Field(row, c.HCooldownTime);
    Field(row, Weapon.Value);
    for (float value : {c.ChaseTime, c.PsycheCost, c.PsycheExecution, c.MinMovementDistance, c.IdleDuration}) {
        Field(row, value);
    }
    // The tab after this last field is kept, unlike in AdditionalRow.
    Field(row, c.Abilities);
    return row;
}

std::string CharacterAppearanceBuilder::AdditionalRow() const {
    using CharacterAppearanceRows::Field;
    std::string row;
    Field(row, "Npc." + NpcId);
    Field(row, std::string("Location.Base"));
    Field(row, NpcId);
    Field(row, std::string("TRUE"));
    // Gender is written as a flag that is True for female.
    Field(row, std::string(Gender == ::Ecs::Shared::EGender::Female ? "True" : "False"));
    Field(row, Hair);
    Field(row, FacialHair);
    Field(row, Styles::ColorExtensions::ToHexString(SkinColor));
    Field(row, Styles::ColorExtensions::ToHexString(HairColor));
    // Printed as a decimal number, and as it stands: a caller using this method directly must run
    // CreateMask first, or the row shows the mask of an earlier choice.
    Field(row, static_cast<std::int32_t>(BodyMask));
    Field(row, GetModel(Head.Value));
    // Three constant columns stand between the head model and the body model; dropping one would
    // shift the models after them.
    Field(row, std::string("0"));
    Field(row, std::string("0"));
    Field(row, std::string("0"));
    Field(row, GetModel(Body.Value));
    Field(row, GetModel(Legs.Value));
    Field(row, GetModel(Foots.Value));
    row.pop_back(); // no tab after the last field
    return row;
}

void CharacterAppearanceBuilder::CreateLog() {
    CreateMask();
    D::Log("[CharacterAppearanceBuilder.Npc]", NpcRow());
    D::Log("[CharacterAppearanceBuilder.NpcAdditional]", AdditionalRow());
}

} // namespace Ui
