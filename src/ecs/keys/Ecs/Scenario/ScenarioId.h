#pragma once

#include "core/ids/AStringId.h"

namespace Ecs::Scenario {

// The id of a scenario.
struct ScenarioId : Ecs::Keys::AStringId<ScenarioId> {
    using AStringId::AStringId;

    // The empty id.
    static ScenarioId None() { return ScenarioId(); }
};

} // namespace Ecs::Scenario
