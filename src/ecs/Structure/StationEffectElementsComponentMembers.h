#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"
#include "world/stations/keys/StationEffectElement.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.StationEffectElementsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct StationEffectElementsComponentMembers : Fields {
    using Fields::List;

    std::string ToString(std::string_view) const override {
        return "EffectElements[" + std::to_string(::Ecs::Structures::Texts::CountOf(List)) + "]";
    }
};

} // namespace Ecs::Structures
