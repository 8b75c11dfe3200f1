#pragma once

#include "combat/scene/CombatFrameBehaviour.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "startup/pools/PrefabRecord.h"

#include <string_view>

namespace Ecs::Combat {

// The objects of the combat effects the projectile table names, the shared shell and flash
// particles, and the two countdown flights:
// blood and explosions as particles that end on a timer, the tracer, the grenade, the grenade that
// shows its landing ring and the missile that shows its path first.
struct CombatEffectTemplates {
    static constexpr std::string_view Blood = "Effect.Blood";
    static constexpr std::string_view BulletTrail = "Effect.BulletTrail";
    static constexpr std::string_view Explosion = "Effect.Explosion";
    static constexpr std::string_view Grenade = "Effect.Grenade";
    static constexpr std::string_view GrenadeWithCountdown = "Effect.Grenade.Countdown";
    static constexpr std::string_view MissileWithCountdown = "Effect.Missile.Countdown";
    // The two shared particle systems that muzzle flashes and shells are emitted from.
    static constexpr std::string_view FirearmShell = "FirearmShellDefault";
    static constexpr std::string_view FirearmFlash = "FirearmFlashDefault";

    // Builds the template of that name onto the object; false for a name it does not know.
    static bool Build(std::string_view name, Platform::Engine::SceneObject& object,
                      const CombatBehaviourServices& services);

    // Each template as an asset of the engine, its behaviours on the services given.
    static void Register(Platform::Engine::AssetSystem& assets, const CombatBehaviourServices& services);

    // The template list naming them, for the scenes that show combat.
    static PrefabRecordArray Records();
};

} // namespace Ecs::Combat
