#pragma once

#include "progression/incidents/keys/IncidentId.h"

#include <memory>

namespace Ecs::Incidents {

// The base of an incident's kind-specific settings row (the nest, the escort, the mutant attack).
// The rows belong to the incidents table; components hold them by shared reference.
class EventEntry {
public:
    virtual ~EventEntry() = default;

    IncidentId Id;
};

using EventEntryRef = std::shared_ptr<const EventEntry>;

} // namespace Ecs::Incidents
