#pragma once

#include "ecs/Structure/ActionRules.h"
#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"
#include "world/structures/keys/EActionVisibility.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.ActionVisibilityComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ActionVisibilityComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return ::Ecs::Structures::Texts::ActionVisibilityText(Type);
    }
    operator ::Ecs::Structures::EActionVisibility() const { return Type; }

    bool IsVisible() const { return ::Ecs::Structures::ActionRules::IsVisible(Type); }
};

} // namespace Ecs::Structures
