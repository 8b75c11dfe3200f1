#pragma once

// A noise-source table row: the numbers a noise-source entity is made from, and the table's
// look-up.

#include "creatures/keys/NoiseSourceId.h"

namespace Ecs::Games {

struct NoiseSourceEntry {
    NoiseSourceId Id;
    // How far the noise carries (the entity's loudness radius).
    float Radius = 0.0f;
    // How loud it is (the entity's loudness amount).
    float Loudness = 0.0f;
    // Seconds the entity lives; the lowest float means no time limit.
    float Lifetime = 0.0f;
};

// The noise-source rows by id.
class INoiseSourcesDatabase {
public:
    virtual ~INoiseSourcesDatabase() = default;
    // Throws "Noise source for Id '<id>' not found!" when the table has no row of that id.
    virtual const NoiseSourceEntry& Get(const NoiseSourceId& id) const = 0;
};

} // namespace Ecs::Games
