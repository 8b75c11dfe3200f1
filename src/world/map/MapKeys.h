#pragma once

// The names the map scene gives its own entities, written once for every area that looks them up.

namespace Ecs::Maps {

struct MapKeys {
    // The traveller's entity in the scene Map context while the player travels, and the player's
    // home point on the world canvas.
    static constexpr const char* PlayerPoint = "PlayerPoint";
    static constexpr const char* MutantAttackPoint = "MutantAttack";
    // The zoom entity.
    static constexpr const char* CameraZoom = "CameraZoom";
    // The entity that holds the map's path renderer.
    static constexpr const char* PathRenderer = "PathRenderer";
};

} // namespace Ecs::Maps
