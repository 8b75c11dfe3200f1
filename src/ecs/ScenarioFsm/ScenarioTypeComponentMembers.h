#pragma once

#include "ai/fsm/keys/Scenario/EScenarioType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Scenario {

// The hand-written members of Ecs.Scenario.ScenarioTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ScenarioTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "ScenarioType:[" + ::Ecs::Scenario::ToString(Type) + "]";
    }
};

} // namespace Ecs::Scenario
