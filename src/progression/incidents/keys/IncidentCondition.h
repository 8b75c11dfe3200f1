#pragma once

#include <cstdint>
#include <string>

namespace Ecs::Incidents {

// One condition of an incident's table row: a key and the count it asks for.
struct IncidentCondition {
    std::string Key;
    std::int32_t Count = 0;

    bool operator==(const IncidentCondition&) const = default;
};

} // namespace Ecs::Incidents
