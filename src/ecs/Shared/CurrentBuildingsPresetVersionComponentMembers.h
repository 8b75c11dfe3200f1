#pragma once

#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.CurrentBuildingsPresetVersionComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CurrentBuildingsPresetVersionComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "CurrentBuildingsPreset[" + std::to_string(Value) + "]";
    }
};

} // namespace Ecs::Shared
