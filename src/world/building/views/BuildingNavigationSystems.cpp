/*
 * Lets creatures push doors open, swings the doors back, and keeps navigation in step with
 * building. The push system writes a door's angle and a timestamp; the animation system reads
 * both, turns the leaf in the scene, and removes the timestamp once the door has closed. Two
 * further systems work apart from the doors: one refreshes the navigation graphs inside a marked
 * piece's bounds after its delay, the other turns the cursor's navmesh cut on or off with the
 * building mode.
 */
#include "world/building/views/BuildingNavigationSystems.h"

#include "ecs/Building/BuildingMatcher.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavCutBehaviour.h"
#include "platform/nav/NavigationService.h"
#include "world/building/keys/EBuildingMode.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Building {

namespace {

constexpr Platform::Vector3 Up{0.0f, 1.0f, 0.0f};
constexpr Platform::Vector3 Forward{0.0f, 0.0f, 1.0f};

Platform::Quaternion AboutUp(float degrees) { return Platform::Quaternion::AngleAxis(degrees, Up); }

// Door angles are relative to the hinge's parent, so this rotation converts between them and world
// directions; a hinge without a parent uses world axes.
Platform::Quaternion ParentRotation(const Platform::Engine::SceneObject& hinge) {
    const Platform::Engine::SceneObject* parent = hinge.Parent();
    return parent != nullptr ? Platform::Engine::PoseOf(*parent).rotation : Platform::Quaternion::Identity();
}

const Platform::Ecs::Matcher& Pushers() {
    static const Platform::Ecs::Matcher matcher =
        Platform::Ecs::Matcher()
            .AllOf({GameComponentsLookup::PushForce, GameComponentsLookup::Position})
            .NoneOf({GameComponentsLookup::Dead});
    return matcher;
}

} // namespace

// Hands the entity a reference to this behaviour and its angle limits, and starts the door at
// angle 0, which is also where the swing back ends.
void DoorColliderBehaviour::Build(BuildingEntity& entity) {
    entity.ReplaceDoorCollider(Owner().GetBehaviourRefTo(*this), _minimum, _maximum, Radius);
    entity.ReplaceDoorRotation(0.0f);
}

PushDoorAwaySystem::PushDoorAwaySystem(const PushDoorAwaySystemNeeds& needs)
    : Keeps(needs), _doors(needs._building.GetGroup(BuildingMatcher::DoorCollider())),
      _pushers(needs._game.GetGroup(Pushers())) {
    _creatures.reserve(8);
    _candidates.reserve(4);
    _doorList.reserve(20);
}

// Solves |a + t(b - a) - centre| = radius for t and accepts a root within 0 to 1. From (0,0,0) to
// (0,0,1), with centre (0.3,0,0.5) and radius 0.5, the roots are 0.1 and 0.9, so it crosses. A
// segment wholly inside the sphere has both roots outside that range and gives false.
bool PushDoorAwaySystem::SegmentCrossesSphere(const Platform::Vector3& a, const Platform::Vector3& b,
                                              const Platform::Vector3& centre, float radius) {
    const Platform::Vector3 direction = b - a;
    const Platform::Vector3 from = a - centre;
    const float qa = Platform::Vector3::Dot(direction, direction);
    const float qb = 2.0f * Platform::Vector3::Dot(from, direction);
    const float qc = Platform::Vector3::Dot(from, from) - radius * radius;
    // A segment of no length would divide by zero below.
    if (qa <= 0.0f) return false;
    const float discriminant = qb * qb - 4.0f * qa * qc;
    if (discriminant < 0.0f) return false;
    const float root = std::sqrt(discriminant);
    const float first = (-qb - root) / (2.0f * qa);
    const float second = (-qb + root) / (2.0f * qa);
    return (first >= 0.0f && first <= 1.0f) || (second >= 0.0f && second <= 1.0f);
}

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, and -180
// becomes 180.
float PushDoorAwaySystem::WrapAngle(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    if (wrapped <= -180.0f) wrapped += 360.0f;
    return wrapped;
}

void PushDoorAwaySystem::Execute() {
    if (_doors.count() == 0) return;
    _pushers.GetEntities(_creatures);
    _doors.GetEntities(_doorList);
    const auto now = static_cast<float>(_time.RealtimeSinceStartup());
    // A push turns the door, which may bring the leaf against another creature, so each door is
    // tried again until nothing turns it or MaxSteps is reached.
    for (BuildingEntity* door : _doorList)
        for (int step = 0; step < MaxSteps; ++step)
            if (!Push(*door, now)) break;
    _doorList.clear();
    _creatures.clear();
}

// Returns true only when the door was turned. It stops at the first creature that does so, because
// the leaf and tip computed here are then out of date.
bool PushDoorAwaySystem::Push(BuildingEntity& door, float now) {
    if (!door.hasDoorCollider()) return false;
    const DoorColliderBehaviour* behaviour = door.doorCollider().Reference.Get();
    if (behaviour == nullptr) return false;
    const Platform::Engine::SceneObject& hingeObject = behaviour->Owner();
    const Platform::Vector3 hinge = Platform::Engine::PoseOf(hingeObject).position;
    const Platform::Quaternion parent = ParentRotation(hingeObject);
    const float rotation = door.hasDoorRotation() ? door.doorRotation().Angle : 0.0f;
    // A unit vector, so the leaf is tested as a segment one unit long from the hinge.
    const Platform::Vector3 leaf = (parent * AboutUp(rotation)) * Forward;
    const Platform::Vector3 tip = hinge + leaf;
    for (GameEntity* creature : _creatures) {
        if (!creature->hasPosition()) continue;
        const Platform::Vector3 position = creature->position().Vector;
        const Platform::Vector3 d = position - hinge;
        const float s = Platform::Vector3::Dot(d, d);
        if (s > FarthestSquared || s < NearestSquared) continue;
        if (!SegmentCrossesSphere(hinge, tip, position, CreatureRadius)) continue;
        const float r = std::sqrt(s);
        if (r < HingeRadius) {
            // Dividing by r makes d a unit vector, so the creature moves HingePush straight away
            // from the hinge. The door stays as it is and the search goes on.
            creature->ReplacePosition(position + d * (HingePush / r));
            continue;
        }
        // Splits d into a part along the leaf and a part across it: with leaf (0,0,1) and d
        // (0.2,0,0.6), away is (0.2,0,0), the side the creature stands on.
        const Platform::Vector3 projection = leaf * Platform::Vector3::Dot(d, leaf);
        const Platform::Vector3 away = d - projection;
        const float awayLength = away.Magnitude();
        // On the leaf's line there is no side to push to: neither moves.
        if (awayLength < 1e-6f) continue;
        const Platform::Vector3 side = away * (1.0f / awayLength);
        creature->ReplacePosition(position + side * (ReboundForce * CreatureRadius));
        // Taken from the position before the push: the point of the creature's sphere furthest
        // towards the leaf's side. Aiming the leaf at it swings the door away from the creature.
        const Platform::Vector3 edge = position - side * CreatureRadius;
        const Platform::Vector3 direction = (edge - hinge).Normalized();
        // The limits and the stored angle are in the parent's space, so the direction is brought
        // there first. Yaw is 0 along forward and 90 along positive x.
        const Platform::Vector3 local = Platform::Quaternion::Inverse(parent) * direction;
        const float yaw = std::atan2(local.x, local.z) * Platform::Mathf::Rad2Deg;
        const DoorColliderComponent& collider = door.doorCollider();
        // With limits of -90 and 90, a yaw of 120 stops at 90.
        const float angle = std::clamp(WrapAngle(yaw), collider.Minimum, collider.Maximum);
        // Each push restarts the hold time and stores the angle from which the door will swing
        // back.
        door.ReplaceDoorColliderTimestamp(now, angle, creature->hasId() ? creature->id().Value : InstanceId{});
        door.ReplaceDoorRotation(angle);
        return true;
    }
    return false;
}

AnimateDoorSystem::AnimateDoorSystem(const AnimateDoorSystemNeeds& needs)
    : Keeps(needs), _pushed(needs._building.GetGroup(Platform::Ecs::Matcher().AllOf(
                        {BuildingComponentsLookup::DoorColliderTimestamp, BuildingComponentsLookup::DoorCollider}))) {
    _buffer.reserve(20);
}

void AnimateDoorSystem::Execute() {
    if (_pushed.count() == 0) return;
    const auto now = static_cast<float>(_time.RealtimeSinceStartup());
    // Removing a timestamp below takes the door out of this group, so the loop runs over the
    // buffer instead of the group itself.
    for (BuildingEntity* door : _pushed.GetEntities(_buffer)) {
        Platform::Engine::SceneObject* leaf = nullptr;
        if (const DoorColliderBehaviour* behaviour = door->doorCollider().Reference.Get())
            leaf = behaviour->Transform();
        const float rotation = door->hasDoorRotation() ? door->doorRotation().Angle : 0.0f;
        // Shows the pushed angle during the hold, when the loop goes no further for this door.
        if (leaf != nullptr) leaf->LocalRotation(AboutUp(rotation));
        const float elapsed = now - door->doorColliderTimestamp().Value;
        if (elapsed < HoldSeconds) continue;
        const float swing = elapsed - HoldSeconds;
        const float u = 2.0f * swing;
        // Closing starts slowly and speeds up, ending after half a second: from 80 degrees, a
        // swing of 0.25 gives u = 0.5, eased = 0.25 and an angle of 60.
        const float eased = std::min(u * u, 1.0f);
        const float current = swing > 0.5f ? 0.0f : door->doorColliderTimestamp().Angle * (1.0f - eased);
        if (leaf != nullptr) leaf->LocalRotation(AboutUp(current));
        door->ReplaceDoorRotation(current);
        // Without its timestamp the door leaves the group and is no longer animated until another
        // push adds one.
        if (swing > 0.5f || std::abs(current) < SmallestAngle) door->RemoveDoorColliderTimestamp();
    }
    _buffer.clear();
}

DelayedUpdateNavmeshSystem::DelayedUpdateNavmeshSystem(const DelayedUpdateNavmeshSystemNeeds& needs)
    : Keeps(needs), _marked(needs._building.GetGroup(BuildingMatcher::UpdateNavmesh())) {}

void DelayedUpdateNavmeshSystem::Execute() {
    if (_marked.count() == 0) return;
    const auto now = static_cast<float>(_time.RealtimeSinceStartup());
    for (BuildingEntity* piece : _marked.GetEntities(_buffer)) {
        const UpdateNavmeshComponent& mark = piece->updateNavmesh();
        // Compared in real time since startup, so Timestamp must come from that same clock.
        if (now - mark.Timestamp < mark.Delay) continue;
        if (Platform::Nav::NavigationService* service = _navigation.Service()) service->UpdateGraphs(mark.Bounds);
        // The mark goes even when there is no navigation service, so that update is dropped, not
        // retried.
        piece->RemoveUpdateNavmesh();
    }
    _buffer.clear();
}

SwitchActiveBuildingNavmeshCutSystem::SwitchActiveBuildingNavmeshCutSystem(
    const SwitchActiveBuildingNavmeshCutSystemNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::BuildingMode())), Keeps(needs) {}

bool SwitchActiveBuildingNavmeshCutSystem::Filter(BuildingEntity* entity) { return entity->hasBuildingMode(); }

// Uses the mode the context holds now, not the collected entities, so several changes gathered
// together give one switch to the latest mode. Without a cursor or its cut nothing happens.
void SwitchActiveBuildingNavmeshCutSystem::React(std::vector<BuildingEntity*>& entities) {
    if (entities.empty()) return;
    BuildingEntity* cursor = _building.cursorEntity();
    if (cursor == nullptr || !cursor->hasNavmeshCut()) return;
    Platform::Nav::NavCutBehaviour* cut = cursor->navmeshCut().Reference.Get();
    if (cut == nullptr) return;
    const EBuildingMode mode = _building.buildingMode().Value;
    // The cut is off while a piece is being created or moved, and on in the other modes.
    cut->enabled(mode != EBuildingMode::Create && mode != EBuildingMode::Move);
}

} // namespace Ecs::Building
