#pragma once

namespace Ecs::Combat {

// The switches of combat visual effects; a service of the scene, so components only point at it.
class IVisualEffectsSettings {
public:
    virtual ~IVisualEffectsSettings() = default;

    virtual bool IsBulletBloodEnabled() const = 0;
    virtual bool IsBodyDebrisEnabled() const = 0;
    virtual bool IsBulletTrailEnabled() const = 0;
    virtual bool IsCameraImpulseEnabled() const = 0;
    virtual bool IsFirearmFlashEnabled() const = 0;
    virtual bool IsFirearmShellEnabled() const = 0;
    virtual bool IsExplosionsEnabled() const = 0;
    virtual bool IsGrenadeTrailEnabled() const = 0;
};

} // namespace Ecs::Combat
