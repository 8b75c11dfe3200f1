#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Scenario {

// The hand-written members of Ecs.Scenario.ScenarioCompleteComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ScenarioCompleteComponentMembers : Fields {
    using Fields::IsSuccess;

    std::string ToString(std::string_view) const override {
        return std::string("ScenarioComplete:[") + (IsSuccess ? "True" : "False") + "]";
    }
};

} // namespace Ecs::Scenario
