#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Incidents {

// The hand-written members of Ecs.Incidents.PresetComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PresetComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Preset[" + Value + "]"; }
};

} // namespace Ecs::Incidents
