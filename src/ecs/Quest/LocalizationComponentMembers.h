#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Quests {

// The hand-written members of Ecs.Quests.LocalizationComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct LocalizationComponentMembers : Fields {
    using Fields::Key;

    std::string ToString(std::string_view) const override { return "Localization[" + Key + "]"; }
};

} // namespace Ecs::Quests
