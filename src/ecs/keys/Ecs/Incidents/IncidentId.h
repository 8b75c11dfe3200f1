#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "core/ids/AStringId.h"

namespace Ecs::Incidents {

struct IncidentId : Ecs::Keys::AStringId<IncidentId> {
    using AStringId::AStringId;
};

} // namespace Ecs::Incidents
