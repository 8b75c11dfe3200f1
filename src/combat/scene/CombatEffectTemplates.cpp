/*
 * Assembles the objects of the combat effects in code and publishes them as asset templates. The
 * Entries table links an effect name to its asset key: Register installs a template under each key
 * that calls Build with the name, and Records returns the same pairs for looking up prefabs. Build
 * chooses the behaviours by name, so a new effect needs both a table entry and a branch in Build.
 * References between behaviours are wired during the build, which is why parts are created before
 * the composite that points to them.
 */
#include "combat/scene/CombatEffectTemplates.h"

#include "combat/scene/CombatEffectBehaviours.h"
#include "combat/scene/FlightBehaviours.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"

#include <array>
#include <string>

namespace Ecs::Combat {

using Platform::Engine::SceneObject;

namespace {

constexpr float BloodSeconds = 0.5f;
constexpr float ExplosionSeconds = 2.0f;
constexpr std::size_t TrailPoints = 8;
// The grenade meets what lies within its radius of its path, whatever its speed.
constexpr float GrenadeReach = 0.2f;

struct Entry {
    std::string_view Name;
    const char* Key;
};

// The size is written out by hand: raise it when adding a row. If it is larger than the list, the
// spare rows have a null Key that Register and Records would still use.
constexpr std::array<Entry, 8> Entries{{
    {CombatEffectTemplates::Blood, "Prefabs/Combat/Blood"},
    {CombatEffectTemplates::BulletTrail, "Prefabs/Combat/BulletTrail"},
    {CombatEffectTemplates::Explosion, "Prefabs/Combat/Explosion"},
    {CombatEffectTemplates::Grenade, "Prefabs/Combat/Grenade"},
    {CombatEffectTemplates::GrenadeWithCountdown, "Prefabs/Combat/GrenadeWithCountdown"},
    {CombatEffectTemplates::MissileWithCountdown, "Prefabs/Combat/MissileWithCountdown"},
    {CombatEffectTemplates::FirearmShell, "Prefabs/Combat/FirearmShellDefault"},
    {CombatEffectTemplates::FirearmFlash, "Prefabs/Combat/FirearmFlashDefault"},
}};

// A burst of particles that ends after seconds of real time.
void Burst(SceneObject& object, const CombatBehaviourServices& services, float seconds, bool onGround) {
    object.AddBehaviour<Platform::Render::ParticleSystem>();
    auto& burst = object.AddBehaviour<GrenadeExplosionCombatBehaviour>(services);
    burst._alignWithNormal = true;
    burst._raycastPosition = onGround;
    // This replaces the default of -1, under which the effect would wait for its particles alone.
    // With it the burst ends at whichever comes first, the particles stopping or the time running
    // out.
    burst._timeout = seconds;
}

Platform::Engine::Ref<Platform::Render::LineRenderer> Trail(SceneObject& object) {
    auto& line = object.AddBehaviour<Platform::Render::LineRenderer>();
    line.PositionCount(TrailPoints);
    // The points have not been given positions yet, so the line starts switched off and nothing is
    // drawn until it is enabled.
    line.IsEnabled(false);
    return object.GetBehaviourRefTo(line);
}

// Shared by the plain grenade and the one with a countdown, so a change here reaches both. The
// trail is built first because the grenade keeps a reference to it. Without a layer table the
// collision mask keeps its default.
GrenadeCombatBehaviour& AddGrenade(SceneObject& object, const CombatBehaviourServices& services) {
    auto trail = Trail(object);
    auto& grenade = object.AddBehaviour<GrenadeCombatBehaviour>(services);
    grenade._trail = trail;
    grenade._raycastData.RaycastType = ERaycastType::SphereCast;
    grenade._raycastData.RaycastRadius = GrenadeReach;
    if (services.Layers != nullptr) grenade._raycastData.CollisionMask = services.Layers->DefaultRaycastLayers();
    return grenade;
}

void BuildGrenadeWithCountdown(SceneObject& object, const CombatBehaviourServices& services) {
    // The grenade flies and the ring lies on the ground: two children, so neither carries the other.
    SceneObject& flyer = object.CreateChild("Grenade");
    GrenadeCombatBehaviour& grenade = AddGrenade(flyer, services);
    SceneObject& ring = object.CreateChild("Countdown");
    // The fill hangs beneath the ring, so it follows the ring's position and scale, and its own
    // scale is relative to the ring.
    SceneObject& fill = ring.CreateChild("Fill");
    auto& countdown = ring.AddBehaviour<CircleCountdownBehaviour>(services);
    countdown._outer = ring.GetRef();
    countdown._inner = fill.GetRef();
    countdown._radius = 3.0f;
    ring.AddBehaviour<Platform::Render::Disc>();
    fill.AddBehaviour<Platform::Render::Disc>();
    // The composite goes on the root and comes last, since it needs references to the finished
    // grenade and ring.
    auto& composite = object.AddBehaviour<GrenadeWithCountdownCombatBehaviour>(services);
    composite._grenade = flyer.GetBehaviourRefTo(grenade);
    composite._countdown = ring.GetBehaviourRefTo(countdown);
}

void BuildMissileWithCountdown(SceneObject& object, const CombatBehaviourServices& services) {
    // The root carries only the composite, which the factory finds there; the strip and the missile
    // are children, the strip staying where it was shown while the missile flies.
    SceneObject& stripObject = object.CreateChild("Strip");
    auto& strip = stripObject.AddBehaviour<RectCountdownBehaviour>(services);
    strip._rectangle = stripObject.GetBehaviourRefTo(stripObject.AddBehaviour<Platform::Render::Rectangle>());
    // The edge lines are children of the strip, so turning or moving the strip carries them along.
    SceneObject& left = stripObject.CreateChild("Left");
    SceneObject& right = stripObject.CreateChild("Right");
    strip._left = left.GetBehaviourRefTo(left.AddBehaviour<Platform::Render::Line>());
    strip._right = right.GetBehaviourRefTo(right.AddBehaviour<Platform::Render::Line>());
    SceneObject& flyer = object.CreateChild("Missile");
    auto trail = Trail(flyer);
    auto& missile = flyer.AddBehaviour<MissileCombatBehaviour>(services);
    missile._trail = trail;
    // Repeats the cast settings of AddGrenade, including its radius: changing GrenadeReach alters
    // the missile too, while any other change to the cast has to be made in both places.
    missile._raycastData.RaycastType = ERaycastType::SphereCast;
    missile._raycastData.RaycastRadius = GrenadeReach;
    if (services.Layers != nullptr) missile._raycastData.CollisionMask = services.Layers->DefaultRaycastLayers();
    auto& composite = object.AddBehaviour<MissileWithCountdownCombatBehaviour>(services);
    composite._missile = flyer.GetBehaviourRefTo(missile);
    composite._countdown = stripObject.GetBehaviourRefTo(strip);
}

} // namespace

// Compares the whole name and returns false for an unknown one, leaving the object as it was
// handed in.
bool CombatEffectTemplates::Build(std::string_view name, SceneObject& object, const CombatBehaviourServices& services) {
    if (name == Blood) {
        Burst(object, services, BloodSeconds, false);
    } else if (name == Explosion) {
        // Unlike blood, which stays at the entity's position, an explosion is dropped to the
        // ground below it.
        Burst(object, services, ExplosionSeconds, true);
    } else if (name == BulletTrail) {
        auto& line = object.AddBehaviour<Platform::Render::LineRenderer>();
        // Two points, because BulletLineCombatBehaviour writes positions 0 and 1. The renderer
        // must sit on the same object as the behaviour, which looks for it on its owner.
        line.PositionCount(2);
        object.AddBehaviour<BulletLineCombatBehaviour>(services);
    } else if (name == Grenade) {
        AddGrenade(object, services);
    } else if (name == GrenadeWithCountdown) {
        BuildGrenadeWithCountdown(object, services);
    } else if (name == MissileWithCountdown) {
        BuildMissileWithCountdown(object, services);
    } else if (name == FirearmShell || name == FirearmFlash) {
        // No combat behaviour is added, so nothing built here ends the entity of a shell or a
        // flash.
        object.AddBehaviour<Platform::Render::ParticleSystem>();
    } else {
        return false;
    }
    return true;
}

void CombatEffectTemplates::Register(Platform::Engine::AssetSystem& assets, const CombatBehaviourServices& services) {
    for (const Entry& entry : Entries) {
        // The template runs after this call has returned, so the name and the services are
        // captured by value. Build's result can be dropped because each name in Entries has a
        // branch there.
        assets.RegisterTemplate(
            // The template fills the object it is handed; the behaviour is reached through it.
            entry.Key, [name = entry.Name, services](SceneObject& object) { (void)Build(name, object, services); });
    }
}

PrefabRecordArray CombatEffectTemplates::Records() {
    PrefabRecordArray records;
    // The records follow the order of Entries and carry one key each, the same key that Register
    // uses, so a record leads to its template once Register has run.
    for (const Entry& entry : Entries) records.push_back({std::string(entry.Name), {entry.Key}});
    return records;
}

} // namespace Ecs::Combat
