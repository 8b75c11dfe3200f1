#pragma once

// A piece's view as the entity moves it: its place and turn, a linked structure's, the lift of the
// visual root while under construction, and the final taking apart of a destroyed piece.

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/math/Bounds.h"
#include "world/building/placement/BuildingCommands.h"

#include <vector>

namespace Platform::Nav {
class ActiveNavigation;
}
namespace Platform::Physics {
class ACollider;
}

namespace Ecs::Building {

struct SynchronizeTransformSystemNeeds {
    BuildingContext& _building;
};

// The view stands where the entity says.
class SynchronizeTransformSystem final : public ::Ecs::AReactiveSystem<BuildingEntity>,
                                         private Platform::Di::Keeps<SynchronizeTransformSystemNeeds> {
public:
    explicit SynchronizeTransformSystem(const SynchronizeTransformSystemNeeds& needs);

protected:
    bool Filter(BuildingEntity* entity) override;
    void React(std::vector<BuildingEntity*>& entities) override;
};

struct SynchronizeStructureTransformSystemNeeds {
    BuildingContext& _building;
    StructureContext& _structure;
};

// The structure a piece became stands where the piece does.
class SynchronizeStructureTransformSystem final
    : public ::Ecs::AReactiveSystem<BuildingEntity>,
      private Platform::Di::Keeps<SynchronizeStructureTransformSystemNeeds> {
public:
    explicit SynchronizeStructureTransformSystem(const SynchronizeStructureTransformSystemNeeds& needs);

protected:
    bool Filter(BuildingEntity* entity) override;
    void React(std::vector<BuildingEntity*>& entities) override;
};

struct UpdateLocalPositionByStateSystemNeeds {
    BuildingContext& _building;
};

// A piece under construction is lifted a little off where it stands.
class UpdateLocalPositionByStateSystem final : public ::Ecs::AReactiveSystem<BuildingEntity>,
                                               private Platform::Di::Keeps<UpdateLocalPositionByStateSystemNeeds> {
public:
    static constexpr float Lift = 0.01f;

    explicit UpdateLocalPositionByStateSystem(const UpdateLocalPositionByStateSystemNeeds& needs);

protected:
    bool Filter(BuildingEntity* entity) override;
    void React(std::vector<BuildingEntity*>& entities) override;
};

struct BuildingDestroySystemNeeds {
    BuildingContext& _building;
    Platform::Nav::ActiveNavigation& _navigation;
    std::vector<IRemoveBuildingCommand*> _commands;
};

// Takes every destroyed piece apart: its view, the graphs where it stood, the remove commands, its
// lists, and the entity.
class BuildingDestroySystem final : public ::Ecs::AExecuteSystem,
                                    private Platform::Di::Keeps<BuildingDestroySystemNeeds> {
public:
    explicit BuildingDestroySystem(const BuildingDestroySystemNeeds& needs);

    void Execute() override;

    // The graph box of an applied piece of these bounds at a place.
    static Platform::Bounds GraphBox(const Platform::Bounds& bounds, const Platform::Vector3& at);

private:
    void TakeApart(BuildingEntity& piece);

    Platform::Ecs::Group<BuildingEntity>& _destroyed;
    std::vector<BuildingEntity*> _buffer;
    std::vector<Platform::Physics::ACollider*> _colliders;
};

} // namespace Ecs::Building
