/*
 * Answers every effect switch with a constant true, so code asking through IVisualEffectsSettings
 * finds no effect turned off. It holds no state, and its answers cannot change at run time.
 */
#pragma once

#include "combat/keys/IVisualEffectsSettings.h"
#include "platform/di/Injection.h"

namespace Ecs::Combat {

// Every combat visual effect switched on.
class AllTrueVisualEffectsSettings final : public IVisualEffectsSettings {
public:
    using Injection = Platform::Di::Interfaces<IVisualEffectsSettings>;

    bool IsBulletBloodEnabled() const override { return true; }
    bool IsBodyDebrisEnabled() const override { return true; }
    bool IsBulletTrailEnabled() const override { return true; }
    bool IsCameraImpulseEnabled() const override { return true; }
    bool IsFirearmFlashEnabled() const override { return true; }
    bool IsFirearmShellEnabled() const override { return true; }
    bool IsExplosionsEnabled() const override { return true; }
    bool IsGrenadeTrailEnabled() const override { return true; }
};

} // namespace Ecs::Combat
