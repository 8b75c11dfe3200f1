#pragma once

// Cameras placed in a location's plan, which commands and tutorial steps hand the view to; whether
// each structure stands in the main camera's view; and the player's look at the nearest point of
// interest ahead.

#include "creatures/keys/ViewReferences.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Systems.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/camera/DollyCart.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/di/Injection.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Structures {

class CameraBehaviour final : public AEcsBehaviour, public IStructureBehaviour {
public:
    // The priority of the camera that has the view, and of one that gave it back.
    static constexpr int ActivePriority = 1000;
    static constexpr int InactivePriority = -1000;

    CameraBehaviour(std::vector<StructureChildRef> children,
                    Platform::Engine::Ref<Platform::Cameras::VirtualCamera> camera,
                    Platform::Engine::Ref<Platform::Cameras::DollyCart> cart = {})
        : _children(std::move(children)), _camera(std::move(camera)), _cart(std::move(cart)) {}

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Camera; }
    // Marks the entity as a camera; the camera stays off until it is first given the view.
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;

    // Switches the camera on at that priority; from 2 up the cart starts its track again.
    void SetPriority(int value);
    void StartCart();
    // Follows the target, keeping the camera's offset from it as it is now, and looks at it.
    void SetTarget(const Games::TransformRef& target);

    const Platform::Engine::Ref<Platform::Cameras::VirtualCamera>& Camera() const { return _camera; }

protected:
    void Unlink() override {}

private:
    std::vector<StructureChildRef> _children;
    Platform::Engine::Ref<Platform::Cameras::VirtualCamera> _camera;
    Platform::Engine::Ref<Platform::Cameras::DollyCart> _cart;
};

// The camera that gets the view goes to the top priority, the one that loses it to the bottom.
class CameraPrioritySystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit CameraPrioritySystem(StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// A camera given a target follows and looks at it; taking the target away changes nothing.
class CameraTargetSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit CameraTargetSystem(StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What SetStructureInCameraFrustumSystem keeps.
struct SetStructureInCameraFrustumSystemNeeds {
    GameContext& _game;
    StructureContext& _structures;
};

// Every frame each structure with a position learns whether the box around it touches the main
// camera's view; before the camera publishes its view every structure is outside.
class SetStructureInCameraFrustumSystem final : public Ecs::AExecuteSystem,
                                                private Platform::Di::Keeps<SetStructureInCameraFrustumSystemNeeds> {
public:
    explicit SetStructureInCameraFrustumSystem(const SetStructureInCameraFrustumSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Vector3 _size{4.0f, 4.0f, 4.0f};
    Platform::Ecs::Group<StructureEntity>& _structures;
    std::vector<StructureEntity*> _buffer;
};

// What PointOfInterestSystem keeps.
struct PointOfInterestSystemNeeds {
    GameContext& _game;
    StructureContext& _structures;
    const Platform::Engine::ITime& _time;
};

// Five times a second the player looks at the nearest active point of interest in the wedge ahead
// of it, or at nothing.
class PointOfInterestSystem final : public Ecs::AExecuteSystem,
                                    private Platform::Di::Keeps<PointOfInterestSystemNeeds> {
public:
    static constexpr float Period = 0.2f;
    static constexpr float VisionAngle = 106.0f;

    explicit PointOfInterestSystem(const PointOfInterestSystemNeeds& needs);

    void Execute() override;

private:
    void LookUp();

    float _timer = 0.0f;
    Platform::Ecs::Group<StructureEntity>& _points;
    std::vector<StructureEntity*> _buffer;
};

} // namespace Ecs::Structures
