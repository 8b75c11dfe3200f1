#pragma once

#include "core/ids/AId.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Ecs::Incidents {

// An incident's id as the incidents table writes it; the empty text is no incident.
struct IncidentId : Gaming::AId<IncidentId, std::string> {
    using AId::AId;

    static IncidentId None() { return IncidentId(); }
};

} // namespace Ecs::Incidents

template <>
struct std::hash<Ecs::Incidents::IncidentId> {
    std::size_t operator()(const Ecs::Incidents::IncidentId& id) const { return id.Hash(); }
};
