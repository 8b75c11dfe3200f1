#pragma once

// Least stand-in: the Combat components need this type now; the combat settings complete it
// (the switches of blood, debris, trails, impulses, flashes, shells, explosions).

namespace Ecs::Combat {

// The switches of combat visual effects; a service of the scene, so components only point at it.
class IVisualEffectsSettings {
public:
    virtual ~IVisualEffectsSettings() = default;
};

} // namespace Ecs::Combat
