/*
 * Turns what creatures have noticed into visible behaviour. NpcLookTowardsVigilantSystem reads the
 * hearing and vision lists and writes rotation and movement desire, a half step per run.
 * NpcVisualIndicatorSystem answers changes of vision wariness by passing one number to the
 * VisionIndicatorBehaviour parts the creature owns, which scale and show or hide their sprite. The
 * two systems share no state.
 */
#include "ai/npc/perception/VisionConsumers.h"

#include "ai/npc/keys/LastKnown.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Ecs::Npc {

using Games::LastKnown;
using Platform::Vector3;
using Platform::Ecs::GroupEvent;

namespace {

constexpr float Rad2Deg = 180.0f / std::numbers::pi_v<float>;

// Returns the first entry above the threshold, not the strongest, so the list's order decides. The
// pointer leads into the list and holds only while the list is unchanged.
const LastKnown* Noticed(const std::vector<LastKnown>& list) {
    for (const LastKnown& entry : list) {
        if (entry.Significance > NpcLookTowardsVigilantSystem::NoticeSignificance) return &entry;
    }
    return nullptr;
}

// A turn from one heading to another by the shorter side, in degrees, within [-180, 180].
float DeltaAngle(float from, float to) {
    // fmod keeps the sign of the difference and stays within one turn, so a single correction is
    // enough: from 350 to 10 gives -340, then 20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return delta;
}

} // namespace

NpcLookTowardsVigilantSystem::NpcLookTowardsVigilantSystem(const NpcLookTowardsVigilantSystemNeeds& needs)
    : Keeps(needs), _vigilant(needs._game.GetGroup(GameMatcher::Vigilant())) {}

// Direction moves along the arc while length is blended linearly.
Vector3 NpcLookTowardsVigilantSystem::Slerp(const Vector3& from, const Vector3& to, float t) {
    const float fromLength = from.Magnitude();
    const float toLength = to.Magnitude();
    const float length = fromLength + (toLength - fromLength) * t;
    // A zero vector has no direction to normalise, so the blend is a straight line.
    if (fromLength == 0.0f || toLength == 0.0f) return from + (to - from) * t;
    const Vector3 a = from * (1.0f / fromLength);
    const Vector3 b = to * (1.0f / toLength);
    // Rounding can push the product of two unit vectors just past 1, where acos would return
    // not-a-number.
    const float dot = std::clamp(a.x * b.x + a.y * b.y + a.z * b.z, -1.0f, 1.0f);
    const float theta = std::acos(dot);
    const float sinTheta = std::sin(theta);
    Vector3 direction;
    // The sine vanishes for equal and for opposite directions alike, and dividing by it would blow
    // up; the sign of the dot product tells the two apart.
    if (sinTheta < 1e-6f) {
        if (dot > 0.0f) return from + (to - from) * t;
        // Opposite directions: turn about the vertical.
        const float angle = theta * t;
        // Halfway from (0, 0, 1) to (0, 0, -1) the angle is 90 degrees, which gives (1, 0, 0).
        direction = {a.x * std::cos(angle) + a.z * std::sin(angle), a.y,
                     -a.x * std::sin(angle) + a.z * std::cos(angle)};
    } else {
        direction = (a * std::sin((1.0f - t) * theta) + b * std::sin(t * theta)) * (1.0f / sinTheta);
    }
    return direction * length;
}

void NpcLookTowardsVigilantSystem::Execute() {
    // Turning replaces components, so it works from a copy of the group. The buffer must be
    // emptied afterwards, or the next run would turn the same creatures again.
    for (GameEntity* entity : _vigilant) _buffer.push_back(entity);
    for (GameEntity* entity : _buffer) {
        if (!entity->isHostile() && entity->isEnabled()) Turn(*entity);
    }
    _buffer.clear();
}

void NpcLookTowardsVigilantSystem::Turn(GameEntity& agent) {
    if (!agent.hasPosition() || !agent.hasRotation()) return;
    // Hearing comes first: the vision list is consulted only when nothing heard is above the
    // threshold.
    const LastKnown* noticed = agent.hasHearingList() ? Noticed(agent.hearingList().List) : nullptr;
    if (noticed == nullptr && agent.hasVisionList()) noticed = Noticed(agent.visionList().List);
    if (noticed == nullptr) return;
    const GameEntity* target = GetEntityWithId(_game, noticed->Id);
    if (target == nullptr || !target->hasPosition()) return;

    // Aims at where the target stands now, not at the position remembered in the entry. Headings
    // count from +z towards +x, so a target straight along +x is at 90 degrees.
    const Vector3 to = target->position().Vector - agent.position().Vector;
    // Looking at one's own spot faces the world's forward.
    const float look = (to.x == 0.0f && to.z == 0.0f) ? 0.0f : std::atan2(to.x, to.z) * Rad2Deg;
    const float facing = agent.rotation().Angle;
    const float delta = DeltaAngle(facing, look);
    if (std::abs(delta) < DeadZone) return;

    // The front is fetched before the rotation is replaced. A creature without a movement desire
    // starts from zero, so Slerp gives it half the front vector.
    const Vector3 front = Games::GameContextExtensions::GetFrontVector(agent);
    const Vector3 desire = agent.hasMovementDesireLerp() ? agent.movementDesireLerp().Direction : Vector3{};
    agent.ReplaceMovementDesireLerp(Slerp(desire, front, 0.5f));
    // Half of the remaining angle is taken each run: 80 degrees off becomes 40, then 20, until it
    // falls inside DeadZone.
    agent.ReplaceRotation(facing + delta * 0.5f);
}

NpcVisualIndicatorSystem::NpcVisualIndicatorSystem(const NpcVisualIndicatorSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::VisionWariness(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

void NpcVisualIndicatorSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* owner : entities) {
        // A hostile creature sends 1, which Visibility treats as out of range, so its indicator is
        // hidden.
        const float visibility = owner->isHostile() ? 1.0f : owner->visionWariness().Maximum;
        for (GameEntity* part : GetEntitiesWithOwner(_game, owner->id().Value)) {
            if (!part->hasBehaviour()) continue;
            auto* indicator = dynamic_cast<VisionIndicatorBehaviour*>(part->behaviour().Component.Get());
            if (indicator != nullptr) indicator->Visibility(visibility);
        }
    }
}

void VisionIndicatorBehaviour::SetParts(NodeRef transform, NodeRef spriteContainer, NodeRef indicator) {
    _transform = std::move(transform);
    _spriteContainer = std::move(spriteContainer);
    _indicator = std::move(indicator);
    // The target is the sprite container, so this must follow its assignment; switching it leaves
    // the root's own active state alone.
    _target = _spriteContainer;
}

void VisionIndicatorBehaviour::Visibility(float value) {
    // The scale is set on every call, before the early return below. The added 1 on z keeps the
    // depth when value is 0.
    if (Platform::Engine::SceneObject* indicator = _indicator.Get())
        indicator->LocalScale(_scale * value + Platform::Vector3(0.0f, 0.0f, 1.0f));
    const bool visible = value > 0.0f && value < 1.0f;
    if (visible == _isVisible) return;
    _isVisible = visible;
    if (Platform::Engine::SceneObject* target = _target.Get()) target->SetActive(visible);
}

void VisionIndicatorBehaviour::SetParent(Platform::Engine::SceneObject& parent, float distance, float /*angle*/) {
    // Visibility skips unchanged states, so the remembered one is applied again here.
    if (Platform::Engine::SceneObject* target = _target.Get()) target->SetActive(_isVisible);
    if (Platform::Engine::SceneObject* root = _transform.Get()) {
        // The world pose is read before the parent changes and put back after; the local position
        // and rotation come last so that they prevail.
        const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*root);
        root->SetParent(&parent);
        Platform::Engine::PlaceInWorld(*root, pose);
        root->LocalPosition(Platform::Vector3(0.0f, _distanceFromFloor, 0.0f));
        root->LocalRotation(Platform::Quaternion::Identity());
    }
    if (Platform::Engine::SceneObject* indicator = _indicator.Get())
        indicator->LocalRotation(Platform::Quaternion::Identity());
    if (Platform::Engine::SceneObject* container = _spriteContainer.Get())
        container->LocalScale(Platform::Vector3(distance, distance, distance));
}

void VisionIndicatorBehaviour::Link(GameEntity& entity) { AEcsBehaviour::Link(entity); }

void VisionIndicatorBehaviour::Unlink() {
    for (const auto& child : _children) {
        if (Games::AGameChildBehaviour* part = child.Get()) part->Unlink();
    }
}

} // namespace Ecs::Npc
