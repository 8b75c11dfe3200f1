/*
 * Feeds combat effects into two shared particle systems rather than making an object for each one.
 * The initialize system fetches the two instances in turn and hangs each on a Combat holder
 * entity. The flash and shell reactors look that holder up at every effect, so an effect that
 * comes before its holder is dropped. Both reactors mark the effect entity destroyed before any
 * check can skip it, so it is used up whether or not it shows. ShellsBehaviour stands apart from
 * the entities and emits from its own references every frame.
 */
#include "combat/scene/CombatEmitterSystems.h"

#include "ecs/Combat/CombatMatcher.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "platform/engine/WorldPose.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Rotation.h"

namespace Ecs::Combat {

namespace CombatEmitterSystems {

// An empty reference and a behaviour of another type both give null here, so callers need a single
// test.
Platform::Render::ParticleSystem* Particles(const ParticleSystemRef& reference) {
    return dynamic_cast<Platform::Render::ParticleSystem*>(reference.Get());
}

} // namespace CombatEmitterSystems

void ParticleInitializeCombatSystem::Initialize() {
    _task = Create();
    _task.Own(_lifetime.Token());
}

// The flash is asked for after the shell holder exists. A holder is added even when Take found no
// particle system, so finding a holder does not prove there is something to emit from; the
// reactors test both.
Platform::Tasks::Task<> ParticleInitializeCombatSystem::Create() {
    ParticleSystemRef shells = Take(Shells, co_await _instances.Get(std::string(Shells)));
    // By now Take has handed a late instance back to the pool, so leaving here keeps a holder from
    // being added to a scene that is over.
    if (_disposed) co_return;
    _combat.CreateEntity()->AddShellParticles(shells);
    ParticleSystemRef flash = Take(Flash, co_await _instances.Get(std::string(Flash)));
    if (_disposed) co_return;
    _combat.CreateEntity()->AddFlashParticles(flash);
}

ParticleSystemRef ParticleInitializeCombatSystem::Take(std::string_view name,
                                                       Platform::Engine::Ref<Platform::Engine::SceneObject> fetched) {
    Platform::Engine::SceneObject* object = fetched.Get();
    if (object == nullptr) return {};
    // This test comes before the parenting so that a late object goes back without being hung
    // under the parent. An object without a particle system passes it and stays under the parent,
    // with an empty reference as the result.
    if (_disposed) {
        _pool.Return(name, *object);
        return {};
    }
    _parents.SetParent(*object);
    auto* particles = object->GetBehaviour<Platform::Render::ParticleSystem>();
    return particles == nullptr ? ParticleSystemRef{} : ParticleSystemRef(object->GetBehaviourRefTo(*particles));
}

FlashEmitterCombatSystem::FlashEmitterCombatSystem(const FlashEmitterCombatSystemNeeds& needs)
    : AReactiveSystem(needs._combat.CreateCollector(CombatMatcher::EffectType())), Keeps(needs) {}

// The item id is asked for although the flash does not read it; a muzzle flash without one never
// reaches React and so is not destroyed here.
bool FlashEmitterCombatSystem::Filter(CombatEntity* entity) {
    return entity->hasEffectType() && entity->effectType().Value == ECombatEffectType::MuzzleFlash &&
           entity->hasItemInstanceId();
}

void FlashEmitterCombatSystem::React(std::vector<CombatEntity*>& entities) {
    for (CombatEntity* entity : entities) {
        entity->isDestroyed(true);
        if (!_settings.IsFirearmFlashEnabled()) continue;
        // A flash before the holder exists goes unseen.
        CombatEntity* holder = _combat.flashParticlesEntity();
        Platform::Render::ParticleSystem* particles =
            holder != nullptr ? CombatEmitterSystems::Particles(holder->flashParticles().Reference) : nullptr;
        if (particles == nullptr) continue;
        Platform::Render::EmitParams emit;
        if (entity->hasPosition()) emit.Position = entity->position().Vector;
        emit.ApplyShapeToPosition = true;
        particles->Emit(emit, _random->Range(3, 6));
    }
}

ShellsEmitterCombatSystem::ShellsEmitterCombatSystem(const ShellsEmitterCombatSystemNeeds& needs)
    : AReactiveSystem(needs._combat.CreateCollector(CombatMatcher::EffectType())), Keeps(needs) {}

// Compares whole ids, so "Ammo.45 ACP" gives 2 and a partial name gives -1. Zero cannot stand for
// "none" because it is the row of the first entry.
std::int32_t ShellsEmitterCombatSystem::RowOf(std::string_view ammo) const {
    for (const auto& [id, row] : _particlesIndexes) {
        if (id == ammo) return row;
    }
    return -1;
}

bool ShellsEmitterCombatSystem::Filter(CombatEntity* entity) {
    return entity->hasEffectType() && entity->effectType().Value == ECombatEffectType::ShellEjection &&
           entity->hasItemInstanceId();
}

void ShellsEmitterCombatSystem::React(std::vector<CombatEntity*>& entities) {
    for (CombatEntity* entity : entities) {
        entity->isDestroyed(true);
        if (!_settings.IsFirearmShellEnabled()) continue;
        CombatEntity* holder = _combat.shellParticlesEntity();
        Platform::Render::ParticleSystem* particles =
            holder != nullptr ? CombatEmitterSystems::Particles(holder->shellParticles().Reference) : nullptr;
        if (particles == nullptr) continue;
        // The effect carries no ammunition itself. The item id leads to the weapon entity, that to
        // its configured item, and that to the ammunition id; a break anywhere in the chain throws
        // no shell.
        const ItemsEntity* weapon = ::GetEntityWithItemInstanceId(_items, entity->itemInstanceId().Value);
        if (weapon == nullptr || !weapon->hasWeapon() || weapon->weapon().Item == nullptr) continue;
        const std::int32_t row = RowOf(weapon->weapon().Item->Ammo.Value());
        if (row < 0) continue;
        // The row belongs to the shared system and not to the emit parameters, so it has to be set
        // before every Emit; the shot before may have left another one.
        particles->TextureSheetRow = row;
        Platform::Render::EmitParams emit;
        if (entity->hasPosition()) emit.Position = entity->position().Vector;
        const Platform::Vector3 normal = entity->hasNormal() ? entity->normal().Vector : Platform::Vector3::Zero();
        // The random factor sets the speed and the normal the direction: a normal of (0, 1, 0) and
        // a draw of 2.5 give (0, 2.5, 0). Without a normal the shell starts with no velocity.
        emit.Velocity = normal * _random->Range(1.0f, 5.0f);
        emit.ApplyShapeToPosition = true;
        particles->Emit(emit, 1);
    }
}

// The count is drawn per frame and not scaled by frame time. With the default bounds a frame emits
// 1 to 4 shells, so 30 frames emit between 30 and 120.
void ShellsBehaviour::Update() {
    Platform::Engine::SceneObject* target = _target.Get();
    Platform::Render::ParticleSystem* particles = _particles.Get();
    if (target == nullptr || particles == nullptr || _services.Random == nullptr) return;
    particles->TextureSheetRow = _index;
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*target);
    Platform::Render::EmitParams emit;
    emit.Position = pose.position;
    emit.Rotation3D = Platform::Tween::ToEuler(pose.rotation);
    emit.ApplyShapeToPosition = true;
    particles->Emit(emit, _services.Random->Range(_minimum, _maximum));
}

} // namespace Ecs::Combat
