#pragma once

#include "platform/ecs/Component.h"
#include "ui/hud/radar/keys/RadarIconId.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.RadarIconsBySignalComponent.
// The active icon from a full signal on.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RadarIconsBySignalComponentMembers : Fields {
    using Fields::ActiveId;
    using Fields::InactiveId;

    const ::Ecs::Radar::RadarIconId& GetIcon(double signal) const { return signal >= 1.0 ? ActiveId : InactiveId; }
};

} // namespace Ecs::Structures
