#pragma once

#include "ai/fsm/keys/Scenario/ScenarioId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Scenario {

// The hand-written members of Ecs.Scenario.ScenarioIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ScenarioIdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "ScenarioId[" + Value.ToString() + "]"; }
};

} // namespace Ecs::Scenario
