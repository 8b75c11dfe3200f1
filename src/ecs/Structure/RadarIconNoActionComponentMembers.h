#pragma once

#include "platform/ecs/Component.h"
#include "ui/hud/radar/keys/RadarIconId.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.RadarIconNoActionComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RadarIconNoActionComponentMembers : Fields {
    using Fields::Id;

    operator const ::Ecs::Radar::RadarIconId&() const { return Id; }
};

} // namespace Ecs::Structures
