#pragma once

// The two verdicts of the piece under the cursor, judged again whenever one is reset to unchecked:
// where it stands (area, ground, free space, the scene's colliders) and what it costs.

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Platform::Physics {
class IPhysics;
class LayerTable;
class ACollider;
} // namespace Platform::Physics

namespace Ecs::Building {

class IBuildingResourcesChecker;

struct CheckCollisionBuildingSystemNeeds {
    BuildingContext& _building;
    Platform::Physics::IPhysics& _physics;
    const Platform::Physics::LayerTable& _layers;
};

class CheckCollisionBuildingSystem final : public ::Ecs::AReactiveSystem<BuildingEntity>,
                                           private Platform::Di::Keeps<CheckCollisionBuildingSystemNeeds> {
public:
    static constexpr const char* SceneLayer = "Default";
    static constexpr std::size_t InitialSlots = 8;
    static constexpr float Raise = 0.05f;
    static constexpr float Shrink = 0.98f;

    explicit CheckCollisionBuildingSystem(const CheckCollisionBuildingSystemNeeds& needs);

    // The collision verdict of one piece, after snapping it.
    void Judge(BuildingEntity& piece);

protected:
    bool Filter(BuildingEntity* entity) override;
    void React(std::vector<BuildingEntity*>& entities) override;

private:
    // Whether a collider of the scene other than the piece's own view overlaps it.
    bool HitsScene(BuildingEntity& piece);

    std::vector<Platform::Physics::ACollider*> _colliders;
};

struct CheckResourcesBuildingSystemNeeds {
    BuildingContext& _building;
    IBuildingResourcesChecker& _resources;
};

class CheckResourcesBuildingSystem final : public ::Ecs::AReactiveSystem<BuildingEntity>,
                                           private Platform::Di::Keeps<CheckResourcesBuildingSystemNeeds> {
public:
    explicit CheckResourcesBuildingSystem(const CheckResourcesBuildingSystemNeeds& needs);

protected:
    bool Filter(BuildingEntity* entity) override;
    void React(std::vector<BuildingEntity*>& entities) override;
};

} // namespace Ecs::Building
