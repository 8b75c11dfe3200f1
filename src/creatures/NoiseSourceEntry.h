#pragma once

// Least form of a noise-source table row: the numbers a noise-source entity is made from, and the
// table's look-up. The noise-source table completes them.

#include <string>

namespace Ecs::Games {

struct NoiseSourceEntry {
    std::string Id;
    float Radius = 0.0f;
    float Loudness = 0.0f;
    float Lifetime = 0.0f;
};

// The noise-source rows by id.
class INoiseSourcesDatabase {
public:
    virtual ~INoiseSourcesDatabase() = default;
    // Null when the table has no row of that id.
    virtual const NoiseSourceEntry* Get(const std::string& id) const = 0;
};

} // namespace Ecs::Games
