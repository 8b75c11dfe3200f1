#pragma once

// The hand-written members of the Ecs.Storekeeper components of the Storekeeper context. Each
// generated component derives from its <Class>Members<Fields>; Fields holds the schema's fields.

#include "ecs/Storekeeper/ComponentMemberParts.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/EContainerType.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Ecs::Storekeeper {

namespace MemberParts {

// The text form "Label[length]" of an array field, "Label[]" when there is no array.
template <Label Name, class Fields, auto Member>
struct CountedBy : Fields {
    std::string ToString(std::string_view) const override {
        std::string text(Name.View());
        text += '[';
        if (const auto& array = this->*Member) text += std::to_string(array->size());
        text += ']';
        return text;
    }
};

} // namespace MemberParts

template <class Fields>
using AdvertiseWatchedComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::Amount>;
template <class Fields>
using CellsComponentMembers = MemberParts::CountedBy<"Cells", Fields, &Fields::Array>;
template <class Fields>
using CellsPoolComponentMembers = MemberParts::CountedBy<"CellsPool", Fields, &Fields::Array>;
template <class Fields>
using ContainerComponentMembers = MemberParts::LabelledConversion<"Container", Fields, &Fields::Id>;
template <class Fields>
using ContainerSizeComponentMembers = MemberParts::LabelledConversion<"ContainerSize", Fields, &Fields::Value>;
template <class Fields>
using FilterComponentMembers = MemberParts::ConvertsTo<Fields, &Fields::Type>;

template <class Fields>
struct CompoundComponentMembers : MemberParts::ConvertsTo<Fields, &Fields::Children> {
    // Whether the container is one of the joined ones.
    bool Contains(const ::Zelk::Storekeeper::ContainerId& id) const {
        return this->Children && std::find(this->Children->begin(), this->Children->end(), id) != this->Children->end();
    }
};

// The kind of a container, or of the container an item lies in.
template <class Fields>
struct ContainerTypeComponentMembers : MemberParts::LabelledConversion<"ContainerType", Fields, &Fields::Value> {
    // No kinds given: false.
    bool AnyOf(std::span<const EContainerType> types) const {
        return std::find(types.begin(), types.end(), this->Value) != types.end();
    }
    bool AnyOf(std::initializer_list<EContainerType> types) const {
        return AnyOf(std::span<const EContainerType>(types.begin(), types.size()));
    }
    bool InEquipment() const {
        return AnyOf({EContainerType::Cloth, EContainerType::MeleeWeapon, EContainerType::RangedWeapon});
    }
    // The compound that joins them is not the inventory itself.
    bool InInventory() const { return AnyOf({EContainerType::Pockets, EContainerType::Backpack}); }
};

} // namespace Ecs::Storekeeper
