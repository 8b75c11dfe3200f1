/*
 * Moves camera view, view tests and the player's gaze through flags and components on structure
 * entities. CameraPrioritySystem and CameraTargetSystem react to a camera entity's ActiveCamera
 * flag and CameraTarget component, find its CameraBehaviour through CameraOf and pass the change
 * on to the virtual camera. The other two systems run on every Execute over cached groups: one
 * writes isInCameraFrustum for other systems to watch, the other sets or removes the player's
 * LookAt. A camera entity has to be linked before the first two systems accept it, because Link
 * sets the isVirtualCamera flag that their filters test.
 */
#include "world/structures/view/Cameras.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "world/structures/keys/HorizontalVisionCone.h"

namespace Ecs::Structures {

namespace Cameras {

const Platform::Ecs::Matcher& WithPosition() {
    static const Platform::Ecs::Matcher matcher = Platform::Ecs::Matcher()
                                                      .AllOf({StructureComponentsLookup::Position})
                                                      .WithComponentNames(&StructureComponentsLookup::componentNames());
    return matcher;
}

const Platform::Ecs::Matcher& ActivePointsOfInterest() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AllOf({StructureComponentsLookup::PointOfInterest, StructureComponentsLookup::Active})
            .WithComponentNames(&StructureComponentsLookup::componentNames());
    return matcher;
}

// Gives null both when the entity has no behaviour and when its behaviour is of another type, so
// callers test the result before use.
CameraBehaviour* CameraOf(StructureEntity& entity) {
    if (!entity.hasBehaviour()) return nullptr;
    return dynamic_cast<CameraBehaviour*>(entity.behaviour().Component.Get());
}

} // namespace Cameras

void CameraBehaviour::Link(StructureEntity& entity) {
    AEcsBehaviour::Link(entity);
    entity.isVirtualCamera(true);
    if (Platform::Cameras::VirtualCamera* camera = _camera.Get()) camera->IsEnabled(false);
}

// The camera is switched on for the inactive priority too: after losing the view it stays enabled
// at -1000 and leaves the choice to the priorities. Of the two priorities the system hands over,
// 1000 also rewinds the cart, while -1000 leaves it where it stopped.
void CameraBehaviour::SetPriority(int value) {
    if (Platform::Cameras::VirtualCamera* camera = _camera.Get()) {
        camera->IsEnabled(true);
        camera->Priority(value);
    }
    if (value >= 2) StartCart();
}

void CameraBehaviour::StartCart() {
    if (Platform::Cameras::DollyCart* cart = _cart.Get()) cart->Position(0.0f);
}

void CameraBehaviour::SetTarget(const Games::TransformRef& target) {
    Platform::Cameras::VirtualCamera* camera = _camera.Get();
    if (camera == nullptr) return;
    camera->Follow = target;
    camera->LookAt = target;
    // The offset is taken from where both stand now, in world axes: a camera at (0, 10, -5) and a
    // target at (2, 0, 0) give (-2, 10, -5). With no object behind the reference the previous
    // offset stays.
    if (const Platform::Engine::SceneObject* followed = target.Get()) {
        camera->FollowOffset =
            Platform::Engine::PoseOf(camera->Owner()).position - Platform::Engine::PoseOf(*followed).position;
    }
}

CameraPrioritySystem::CameraPrioritySystem(StructureContext& structures)
    : AReactiveSystem(
          structures.CreateCollector(StructureMatcher::ActiveCamera(), Platform::Ecs::GroupEvent::AddedOrRemoved)) {}

bool CameraPrioritySystem::Filter(StructureEntity* entity) { return entity->isVirtualCamera(); }

void CameraPrioritySystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        // The flag is read as it stands when the system runs, so a camera that gained and lost the
        // view since the last run ends at the inactive priority.
        if (CameraBehaviour* camera = Cameras::CameraOf(*entity)) {
            camera->SetPriority(entity->isActiveCamera() ? CameraBehaviour::ActivePriority
                                                         : CameraBehaviour::InactivePriority);
        }
    }
}

CameraTargetSystem::CameraTargetSystem(StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::CameraTarget(), Platform::Ecs::GroupEvent::Added)) {}

bool CameraTargetSystem::Filter(StructureEntity* entity) {
    // The target may be gone again by the time the system runs, and React reads it without a
    // further check.
    return entity->isVirtualCamera() && entity->hasCameraTarget();
}

void CameraTargetSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) {
        if (CameraBehaviour* camera = Cameras::CameraOf(*entity)) camera->SetTarget(entity->cameraTarget().Value);
    }
}

SetStructureInCameraFrustumSystem::SetStructureInCameraFrustumSystem(
    const SetStructureInCameraFrustumSystemNeeds& needs)
    : Keeps(needs), _structures(needs._structures.GetGroup(Cameras::WithPosition())) {}

void SetStructureInCameraFrustumSystem::Execute() {
    _structures.GetEntities(_buffer);
    for (StructureEntity* structure : _buffer) {
        // The flag only changes with its value, so its watchers see changes only.
        structure->isInCameraFrustum(
            Games::GameContextExtensions::IsVisibleBoundsForCamera(_game, structure->position().Vector, _size.x));
    }
    _buffer.clear();
}

PointOfInterestSystem::PointOfInterestSystem(const PointOfInterestSystemNeeds& needs)
    : Keeps(needs), _points(needs._structures.GetGroup(Cameras::ActivePointsOfInterest())) {}

void PointOfInterestSystem::Execute() {
    _timer += _time.DeltaTime();
    if (_timer < Period) return;
    // The surplus over the period is dropped, so a long frame causes one look-up and not several.
    // With frames of 0.15 s the look-up comes every second frame, at 0.30 s.
    _timer = 0.0f;
    LookUp();
}

void PointOfInterestSystem::LookUp() {
    GameEntity* player = _game.playerEntity();
    // Without a placed player the look-up ends here and leaves any LookAt as it was.
    if (player == nullptr || !player->hasPosition()) return;
    const Platform::Vector3& from = player->position().Vector;
    const float heading = player->hasRotation() ? player->rotation().Angle : 0.0f;
    const HorizontalVisionCone cone(from, heading, VisionAngle);
    _points.GetEntities(_buffer);
    const StructureEntity* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (StructureEntity* point : _buffer) {
        // The group asks for PointOfInterest and Active but not for a position, so that is checked
        // for each point.
        if (!point->hasPosition()) continue;
        const Platform::Vector3& at = point->position().Vector;
        if (!cone.IsInCone(at)) continue;
        // Squared distances order the points the same way as real ones and need no root.
        const float distance = (at - from).SqrMagnitude();
        // On a tie the later one in the group's order wins.
        if (nearest == nullptr || distance <= nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    _buffer.clear();
    if (nearest != nullptr) {
        // Written on every look-up, even for the same point, so the look keeps up with a point
        // that moves.
        player->ReplaceLookAt(nearest->position().Vector);
    } else if (player->hasLookAt()) {
        player->RemoveLookAt();
    }
}

} // namespace Ecs::Structures
