/*
 * Equips the item components with conversions, labelled text and small queries, mostly without
 * writing a class for each. Where one field is enough, an alias template passes a pointer to that
 * field to a part from ComponentMemberParts.h, along with a label when the part is
 * LabelledConversion. Four components instead derive from such a part and add queries over their
 * list, durability or type. These queries are const and work from the fields on each call, caching
 * nothing, so they follow any change to the data at once.
 */
#pragma once

// The hand-written members of the Ecs.Storekeeper components of the Items context. Each generated
// component derives from its <Class>Members<Fields>; Fields holds the schema's fields.

#include "ecs/Storekeeper/ComponentMemberParts.h"
#include "items/storekeeper/EItemType.h"
#include "persistence/saves/keys/EContainerCellType.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <type_traits>

namespace Ecs::Storekeeper {

// The label is a template argument written apart from the alias name, so renaming a component
// leaves its label as it was. The member pointer ties the alias to the schema: if the field is
// renamed there, instantiating the alias no longer compiles.
template <class Fields>
using AdditionalDurabilityComponentMembers =
    MemberParts::LabelledConversion<"AdditionalDurability", Fields, &Fields::Value>;
template <class Fields>
using AdditionalStackSizeComponentMembers =
    MemberParts::LabelledConversion<"AdditionStackSize", Fields, &Fields::Value>;
template <class Fields>
using BackpackSizeComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::Value>;
template <class Fields>
using BonusSetsComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::List>;
template <class Fields>
using BrokenCellsComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::List>;
template <class Fields>
using CellIdComponentMembers = MemberParts::LabelledConversion<"Cell", Fields, &Fields::Id>;
template <class Fields>
using ClothComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::Item>;
template <class Fields>
using ConsumableComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::Item>;
template <class Fields>
using ContainerIdComponentMembers = MemberParts::LabelledConversion<"Container", Fields, &Fields::Id>;
template <class Fields>
using GradeComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::Value>;
template <class Fields>
using IconSpriteComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::Value>;
template <class Fields>
using ItemIdComponentMembers = MemberParts::LabelledConversion<"ItemId", Fields, &Fields::Id>;
template <class Fields>
using ItemInstanceIdComponentMembers = MemberParts::LabelledConversion<"InstanceId", Fields, &Fields::Value>;
template <class Fields>
using ItemSoundTypeComponentMembers = MemberParts::LabelledConversion<"SoundType", Fields, &Fields::Type>;
template <class Fields>
using ModificationKitComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::Item>;
template <class Fields>
using QuantityComponentMembers = MemberParts::LabelledConversion<"Quantity", Fields, &Fields::Value>;
template <class Fields>
using ReloadTimeComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::Value>;
template <class Fields>
using ReplaceableComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::Item>;
template <class Fields>
using StackSizeComponentMembers = MemberParts::LabelledConversion<"StackSize", Fields, &Fields::Value>;
template <class Fields>
using ToolComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::Item>;
template <class Fields>
using WeaponAmmoComponentMembers = MemberParts::LabelledConversion<"Ammo", Fields, &Fields::Item>;
template <class Fields>
using WeaponComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::Item>;
template <class Fields>
using WeaponTypeComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::Type>;

// Buff is taken from the element type of the list, so Find returns the same kind of handle the
// list stores and follows a change of that type in the schema.
template <class Fields>
struct BuffsComponentMembers : MemberParts::ConvertsTo<Fields, &Fields::List> {
    // The first buff of that exact name in list order, or none.
    using Buff = typename decltype(Fields::List)::element_type::value_type;

    Buff Find(std::string_view name) const {
        // An unset list reads as an empty one. The this-> is needed because List comes from a base
        // that depends on Fields, where plain lookup would not find it.
        if (this->List) {
            for (const auto& buff : *this->List) {
                // An empty entry is skipped before Name() is called on it. With duplicate names,
                // later entries are never reached.
                if (buff && buff->Name() == name) return buff;
            }
        }
        return nullptr;
    }
};

template <class Fields>
struct CellSettingsComponentMembers : MemberParts::ConvertsTo<Fields, &Fields::List> {
    // How many cells of that kind the groups open; 0 when none does. Saved groups are outside input,
    // so a sum beyond the int range stops at its end instead of wrapping.
    std::int32_t GetCellsCount(::Ui::Organizers::EContainerCellType type) const {
        // Summing in 64 bits keeps the total exact until the clamp: two groups of 2,000,000,000
        // make 4,000,000,000 here and are returned as 2,147,483,647.
        std::int64_t count = 0;
        if (this->List) {
            for (const auto& cell : *this->List) {
                // Several groups may share a type, and their quantities add up: 4 and 6 give 10.
                if (cell.Type == type) count += cell.Quantity;
            }
        }
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    }
};

template <class Fields>
struct DurabilityComponentMembers : MemberParts::ConvertsTo<Fields, &Fields::Value> {
    // The share left, at most 1; a quotient that is not a number (nothing left of nothing) counts
    // as whole.
    float Progress() const {
        const float progress = this->Value / this->Max;
        // The order of this test matters: a comparison with NaN is false, so 0 / 0 falls through
        // to 1. A value of 30 with a maximum of 120 gives 0.25, and 150 gives 1.25, cut to 1.
        // There is no lower bound, so a negative quotient is returned as it is.
        return progress < 1.0f ? progress : 1.0f;
    }
};

// The queries compare the whole value with one enumerator, not with flag bits. A new item type
// answers false to them all until it gets a query of its own.
template <class Fields>
struct ItemTypeComponentMembers : MemberParts::LabelledConversion<"Type", Fields, &Fields::Value> {
    using EItemType = ::Zelk::Storekeeper::EItemType;

    bool IsTrash() const { return this->Value == EItemType::Trash; }
    bool IsConsumable() const { return this->Value == EItemType::Consumable; }
    bool IsCloth() const { return this->Value == EItemType::Cloth; }
    bool IsQuest() const { return this->Value == EItemType::Quest; }
    bool IsResource() const { return this->Value == EItemType::Resource; }
    bool IsWeapon() const { return this->Value == EItemType::Weapon; }
    bool IsTool() const { return this->Value == EItemType::Tool; }
    bool IsAmmo() const { return this->Value == EItemType::Ammo; }
    bool IsDrone() const { return this->Value == EItemType::Drone; }
    bool IsModificationKit() const { return this->Value == EItemType::Modification; }
    bool IsDrawingTube() const { return this->Value == EItemType::DrawingTube; }
    bool IsDrawing() const { return this->Value == EItemType::Drawing; }
    bool IsDropbox() const { return this->Value == EItemType::Dropbox; }
};

} // namespace Ecs::Storekeeper
