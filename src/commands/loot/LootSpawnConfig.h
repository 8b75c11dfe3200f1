#pragma once

namespace Ecs::Loot {

// Where loot of a death or a throw lands: every spot Radius from the body, within Angle degrees
// either side of the direction away from the player.
struct LootSpawnConfig {
    float Radius = 1.5f;
    float Angle = 45.0f;
};

} // namespace Ecs::Loot
