#pragma once

#include "character/Character.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.CharacterComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CharacterComponentMembers : Fields {
    using Fields::Reference;

    operator const std::shared_ptr<::Ecs::Umpire::Character>&() const { return Reference; }
};

} // namespace Ecs::Umpire
