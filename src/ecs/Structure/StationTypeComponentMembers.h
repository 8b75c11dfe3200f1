#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"
#include "world/stations/keys/EStationType.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.StationTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct StationTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "StationType[" + ::Ecs::Structures::Texts::StationTypeText(Type) + "]";
    }
    operator ::Stations::EStationType() const { return Type; }
};

} // namespace Ecs::Structures
