#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"
#include "world/stations/keys/EStationBooster.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.BoosterTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BoosterTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "BoosterType[" + ::Ecs::Structures::Texts::StationBoosterText(Type) + "]";
    }
    operator ::Stations::EStationBooster() const { return Type; }
};

} // namespace Ecs::Structures
