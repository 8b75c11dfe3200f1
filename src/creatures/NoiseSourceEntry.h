#pragma once

// Least form of a noise-source table row: the numbers a noise-source entity is made from. The
// noise-source table completes it.

#include <string>

namespace Ecs::Games {

struct NoiseSourceEntry {
    std::string Id;
    float Radius = 0.0f;
    float Loudness = 0.0f;
    float Lifetime = 0.0f;
};

} // namespace Ecs::Games
