#pragma once

// The burst of particles where a piece is put down: one particle system copied from its template
// into the main scene, and the system that fires it for every piece flagged for a burst.

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"

#include <cstdint>
#include <vector>

namespace Platform {
class IRandom;
}
namespace Platform::Engine {
class SceneHost;
}
namespace Zelk::Extensions {
class SceneObjectExtensions;
}

namespace Ecs::Building {

class BuildingParticlesBehaviour final : public Platform::Engine::ABehaviour {
public:
    // A burst is a whole number of particles from 24 up to, not including, 48.
    static constexpr std::int32_t MinimumBurst = 24;
    static constexpr std::int32_t MaximumBurst = 48;

    Platform::Engine::Ref<Platform::Render::ParticleSystem> _particles;
    // What the template's copies are configured with.
    Platform::Render::ParticleSettings Settings{0.5f, false, 0.5f, 1000};

    // Emits a random burst at the position, spread by the system's emission shape; nothing without
    // a particle system.
    void Burst(Platform::IRandom& random, const Platform::Vector3& position);
};

struct BurstParticlesBuildingSystemNeeds {
    BuildingContext& _building;
    // The template: its settings, copied into a particle system of the main scene.
    const BuildingParticlesBehaviour& _buildingParticlesBehaviour;
    Platform::IRandom& _random;
    Platform::Engine::SceneHost& _host;
    ::Zelk::Extensions::SceneObjectExtensions& _scenes;
};

class BurstParticlesBuildingSystem final : public Ecs::AReactiveSystem<BuildingEntity>,
                                           private Platform::Di::Keeps<BurstParticlesBuildingSystemNeeds> {
public:
    static constexpr const char* ObjectName = "BuildingParticles";

    explicit BurstParticlesBuildingSystem(const BurstParticlesBuildingSystemNeeds& needs);

    // The copy in the main scene; none once that scene is gone.
    BuildingParticlesBehaviour* Particles() const { return _particles.Get(); }

protected:
    bool Filter(BuildingEntity* entity) override { return entity->isBurstParticles(); }
    // Clears the flag, then bursts at the piece's position (at the origin without one).
    void React(std::vector<BuildingEntity*>& entities) override;

private:
    Platform::Engine::Ref<BuildingParticlesBehaviour> _particles;
};

} // namespace Ecs::Building
