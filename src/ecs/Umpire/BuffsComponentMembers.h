#pragma once

#include "combat/keys/Umpire/IBuff.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.BuffsComponent.
// The count, or nothing when the list is absent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BuffsComponentMembers : Fields {
    using Fields::List;

    std::string ToString(std::string_view) const override {
        return "Buffs[" + (List ? std::to_string(List->size()) : std::string()) + "]";
    }
    operator const std::shared_ptr<std::vector<std::shared_ptr<::Ecs::Umpire::IBuff>>>&() const { return List; }
    // True when a buff of the list has that name.
    bool Contains(std::string_view buffName) const {
        if (!List) return false;
        for (const auto& buff : *List)
            if (buff && buff->Name() == buffName) return true;
        return false;
    }
};

} // namespace Ecs::Umpire
