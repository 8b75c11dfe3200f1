#pragma once

// Structures whose colliders change where creatures can walk: the graph is loaded for the
// location's preset when the plan loads, then updated inside each such structure's bounds once the
// location has loaded and whenever a structure marks its bounds again.

#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "world/structures/plan/PlanBehaviours.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <string>
#include <vector>

namespace Platform::Nav {
class ActiveNavigation;
}
namespace Platform::Physics {
class ACollider;
}

namespace Ecs::Structures {

// Marks its structure's collider bounds for a graph update.
class NavMeshColliderStructureBehaviour final : public AStructureChildBehaviour {
public:
    Platform::Engine::Ref<Platform::Physics::ACollider> _collider;

    void Link(StructureEntity& entity, StructureContext& context) override;
};

struct UpdateNavMeshCollidersSystemNeeds {
    StructureContext& _structure;
    Platform::Nav::ActiveNavigation& _navigation;
};

class UpdateNavMeshCollidersSystem final
    : public ::Ecs::AReactiveSystem<StructureEntity, ::Ui::IOnLocationLoadedListener>,
      private Platform::Di::Keeps<UpdateNavMeshCollidersSystemNeeds> {
public:
    explicit UpdateNavMeshCollidersSystem(const UpdateNavMeshCollidersSystemNeeds& needs);

    // Every marked structure once; afterwards each new mark on its own.
    void OnLocationLoaded() override;
    bool IsLocationLoaded() const { return _isLocationLoaded; }

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    void Update(StructureEntity& entity);

    bool _isLocationLoaded = false;
    std::vector<StructureEntity*> _buffer;
};

// What keeps the cached graphs of the location presets: loads the preset's graph or scans anew.
class INavmeshGraphUpdater {
public:
    virtual void UpdateGraph(const std::string& preset) = 0;

protected:
    ~INavmeshGraphUpdater() = default;
};

struct NavmeshGrapInitializerNeeds {
    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
};

// When the plan has loaded, the plan's graph keeper gets the preset of the player's location.
class NavmeshGrapInitializer final : public IOnPlanLoadedListener,
                                     private Platform::Di::Keeps<NavmeshGrapInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnPlanLoadedListener>;
    explicit NavmeshGrapInitializer(const NavmeshGrapInitializerNeeds& needs) : Keeps(needs) {}

    void OnPlanLoaded(PlanBehaviour& plan) override;
};

} // namespace Ecs::Structures
