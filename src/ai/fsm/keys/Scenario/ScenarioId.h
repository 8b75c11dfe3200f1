#pragma once

#include "core/ids/AId.h"

namespace Ecs::Scenario {

// The id of a scenario.
struct ScenarioId : Gaming::AId<ScenarioId, std::string> {
    using AId::AId;

    // The empty id.
    static ScenarioId None() { return ScenarioId(); }
};

} // namespace Ecs::Scenario
