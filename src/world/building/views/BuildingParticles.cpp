/*
 * Makes one particle system at construction and reuses it for each flagged piece, so a burst costs
 * an emit and not a new object. The constructor copies the template's settings into that object
 * and keeps only a reference to it. React then clears a piece's flag and passes its position to
 * Burst, which draws the particle count.
 */
#include "world/building/views/BuildingParticles.h"

#include "core/scene/SceneObjectExtensions.h"
#include "ecs/Building/BuildingMatcher.h"
#include "platform/core/Random.h"
#include "platform/engine/SceneHost.h"
#include "services/logging/D.h"

namespace Ecs::Building {

void BuildingParticlesBehaviour::Burst(Platform::IRandom& random, const Platform::Vector3& position) {
    Platform::Render::ParticleSystem* particles = _particles.Get();
    if (particles == nullptr) return;
    Platform::Render::EmitParams params;
    params.Position = position;
    params.ApplyShapeToPosition = true;
    particles->Emit(params, random.Range(MinimumBurst, MaximumBurst));
}

BurstParticlesBuildingSystem::BurstParticlesBuildingSystem(const BurstParticlesBuildingSystemNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::BurstParticles())), Keeps(needs) {
    Platform::Engine::SceneObject& object = _host.CreateObject(ObjectName);
    if (!_scenes.MoveToMainScene(object))
        D::Warning("[BurstParticlesBuildingSystem]", "No main scene is loaded: the", ObjectName,
                   "stays in the active scene");
    auto& system = object.AddBehaviour<Platform::Render::ParticleSystem>();
    system.Configure(_buildingParticlesBehaviour.Settings);
    auto& particles = object.AddBehaviour<BuildingParticlesBehaviour>();
    particles.Settings = _buildingParticlesBehaviour.Settings;
    // The new behaviour starts with an empty reference, on which Burst returns early, so this link
    // is what lets the copy emit.
    particles._particles = object.GetBehaviourRefTo(system);
    _particles = object.GetBehaviourRefTo(particles);
}

void BurstParticlesBuildingSystem::React(std::vector<BuildingEntity*>& entities) {
    for (BuildingEntity* piece : entities) {
        // Cleared whether or not the copy still lives, so no handled piece keeps its flag.
        piece->isBurstParticles(false);
        // The copy goes with the main scene; a burst after that shows nothing.
        if (BuildingParticlesBehaviour* particles = _particles.Get())
            particles->Burst(_random, piece->hasPosition() ? piece->position().Vector : Platform::Vector3{});
    }
}

} // namespace Ecs::Building
