/*
 * Puts doors, passages and stairs into the entity world and swings the leaves of gates. Linking
 * writes what a structure shows and offers onto its entity; a door's signal later comes back
 * through OnSignal into SetOpen, which keeps the flag, the navigation cut, the Closed bit and the
 * leaf in step. A door's Awake has to run before Link, because Link uses the listener that Awake
 * creates. Gate leaves work without an entity: Open or Close records a start time and target
 * angles, and Update blends towards them frame by frame.
 */
#include "world/structures/creatures/Doors.h"
#include "persistence/saves/location/LocationSave.h"
#include "world/structures/plan/PersistentExtensions.h"

#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Rotation.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenHandle.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/plan/StructureTransforms.h"

#include <cmath>

namespace Ecs::Structures {

namespace {

const Platform::Vector3 YawAxis{0.0f, 1.0f, 0.0f};

Platform::Quaternion Yaw(float degrees) { return Platform::Quaternion::AngleAxis(degrees, YawAxis); }

// The engine's plain quaternion blend: component-wise the shorter way round, then normalized.
Platform::Quaternion Nlerp(const Platform::Quaternion& from, const Platform::Quaternion& to, float t) {
    const float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    // A quaternion and its negation are the same turn, so a negative dot flips the target. From
    // (0,0,0,1) to (0,0,0,-1) the dot is -1, the flipped target equals the start and nothing
    // moves; unflipped, the halfway blend would cancel to zero.
    const float sign = dot < 0.0f ? -1.0f : 1.0f;
    Platform::Quaternion mixed{from.x + (sign * to.x - from.x) * t, from.y + (sign * to.y - from.y) * t,
                               from.z + (sign * to.z - from.z) * t, from.w + (sign * to.w - from.w) * t};
    const float length = std::sqrt(mixed.x * mixed.x + mixed.y * mixed.y + mixed.z * mixed.z + mixed.w * mixed.w);
    // A zero length cannot be normalized, so the target itself is returned instead of dividing by
    // zero.
    if (length <= 0.0f) return to;
    return {mixed.x / length, mixed.y / length, mixed.z / length, mixed.w / length};
}

// Both points are authored in the owner's local space and so move and turn with it. For an
// unrotated, unscaled owner at (10,0,0), an enter point of (0,0,1) becomes (10,0,1).
std::pair<Platform::Vector3, Platform::Vector3>
LocalPoints(const Platform::Engine::SceneObject& owner, const Platform::Vector3& enter, const Platform::Vector3& exit) {
    const Platform::Matrix4x4 matrix = LocalToWorld(Platform::Engine::PoseOf(owner));
    return {TransformPoint(matrix, enter), TransformPoint(matrix, exit)};
}

} // namespace

void DoorBehaviour::Awake() {
    if (Platform::Anim::AnimationPlayer* player = _animationPlayer.Get()) {
        // The listener goes on the player's own object, which need not be the door's; the
        // reference kept here is what Link and Unlink pass the entity through.
        auto& listener = player->Owner().AddBehaviour<StructureAnimationListenerBehaviour>();
        _animationListener = player->Owner().GetBehaviourRefTo<StructureAnimationListenerBehaviour>(listener);
    }
    if (Platform::Engine::SceneObject* leaf = _door.Get()) leaf->LocalRotation(_closed ? Yaw(0.0f) : Yaw(_maxAngle));
    if (Platform::Nav::NavCutBehaviour* cut = _cut.Get(); cut != nullptr && _navmeshCutParent.Get() != nullptr) {
        cut->Owner().SetParent(_navmeshCutParent.Get());
    }
    EnableCut();
}

// The cut is on exactly while the door is closed, so each change of _closed must be followed by
// this call.
void DoorBehaviour::EnableCut() {
    if (Platform::Nav::NavCutBehaviour* cut = _cut.Get()) cut->enabled(_closed);
}

void DoorBehaviour::Link(StructureEntity& entity) {
    _entity = &entity;
    AEcsBehaviour::Link(entity);
    entity.isPersistent(true);
    StructureContextExtension::SetOperate(entity, _closed, EStructureOperate::Closed);
    // The first signal is taken from the authored state, 0 for closed and 1 for open, so entity
    // and leaf agree from the start.
    entity.AddSignal(_closed ? 0.0 : 1.0);
    entity.AddBacklightRadius(_backlightRadius);
    entity.AddOffset(Platform::Vector3{});
    entity.AddRadarIconsBySignal(_doorClosed, _doorOpened);
    if (StructureAnimationListenerBehaviour* listener = _animationListener.Get()) listener->Link(entity);
    entity.AddStructureState(EStructureState::Idle);
    entity.AddAnimationStructureState(_resourceAnimationType, EStructureAnimationType::None);
    // The door listens for state changes only when it has an animation to forward them to.
    if (_resourceAnimationBehaviour.Get() != nullptr) entity.ReplaceOnStructureStateChangedListener(this);
    entity.isVisibleActionIcon(true);
}

void DoorBehaviour::Save(Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::SaveStructure(*_entity, save);
}

void DoorBehaviour::Load(const Saves::LocationSave& save) {
    if (_entity != nullptr) PersistentExtensions::LoadStructure(*_entity, save);
}

void DoorBehaviour::Unlink() {
    // The listener is removed only from an entity that is still enabled and still holds one, as
    // the entity may already have been torn down.
    if (_entity != nullptr && _entity->isEnabled() && _entity->hasOnStructureStateChangedListener())
        _entity->RemoveOnStructureStateChangedListener();
    if (StructureAnimationListenerBehaviour* listener = _animationListener.Get()) listener->Unlink();
    _entity = nullptr;
    UnlinkChildren(_children);
}

void DoorBehaviour::SetOpen(bool isOpen) {
    // The two flags are opposites, so being unequal means the door already stands as asked:
    // opening an open door compares true with false and returns. This also keeps a repeated signal
    // from restarting the swing.
    if (isOpen != _closed) return;
    _closed = !isOpen;
    EnableCut();
    if (_entity != nullptr) StructureContextExtension::SetOperate(*_entity, _closed, EStructureOperate::Closed);
    // With an animation player the clips move the leaf.
    if (_animationPlayer.Get() != nullptr) return;
    Platform::Engine::SceneObject* leaf = _door.Get();
    if (leaf == nullptr) return;
    // The closed leaf stands at yaw 0 and the open one at _maxAngle, the same angles Awake sets;
    // by default the swing covers 110 degrees in half a second.
    const float yaw = _closed ? 0.0f : _maxAngle;
    if (_tweens == nullptr) {
        leaf->LocalRotation(Yaw(yaw));
        return;
    }
    Platform::Tween::LocalRotateEuler(*_tweens, *leaf, {0.0f, yaw, 0.0f}, _duration)
        .SetEase(Platform::Tween::EEase::OutSine);
}

// The offset is the door's local x axis turned into world space, always one unit long. An
// unrotated door at (5,0,2) gives (6,0,2) and (4,0,2).
std::pair<Platform::Vector3, Platform::Vector3> DoorBehaviour::Positions() const {
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(Owner());
    const Platform::Vector3 right = pose.rotation * Platform::Vector3{1.0f, 0.0f, 0.0f};
    return {pose.position + right, pose.position - right};
}

// False means the callback was not taken, as happens without a resource animation; it will then
// never be called, so the caller must not wait for it.
bool DoorBehaviour::SubscribeToEnd(std::function<void()> callback) {
    StructureAnimationPlayerBehaviour* animation = _resourceAnimationBehaviour.Get();
    return animation != nullptr && animation->Subscribe(std::move(callback));
}

void DoorBehaviour::OnStructureStateChanged(StructureEntity& entity) {
    if (StructureAnimationPlayerBehaviour* animation = _resourceAnimationBehaviour.Get())
        animation->OnStructureStateChanged(entity);
}

// Every entry of the type emits its own count, so one event can drive several particle systems.
void DoorBehaviour::Emit(EAnimationParticleType type) {
    for (const AnimationParticleSystemParameter& parameter : _particles) {
        if (parameter.Type != type) continue;
        if (Platform::Render::ParticleSystem* particles = parameter.ParticleSystem.Get())
            particles->Emit(parameter.Count);
    }
}

void RaidDoorBehaviour::Link(StructureEntity& entity) {
    AEcsBehaviour::Link(entity);
    entity.AddActionId(_placement._actionId);
    entity.AddOffset(_position);
    entity.ReplaceRotation(WorldHeading(Owner()));
    entity.ReplaceRotationOffset(_rotation);
    entity.AddPointOfView(_pointOfView);
    _placement.AddTo(entity, Owner(), false);
    entity.AddBacklightRadius(_backlightRadius);
    entity.AddBacklightOffset(_backlightOffset);
    entity.AddRadarIcon(_radarIconId);
    entity.isLocked(true);
    entity.isVisibleActionIcon(true);
}

void PassageBehaviour::Link(StructureEntity& entity) {
    AEcsBehaviour::Link(entity);
    // One icon alone would point at one side only.
    if (!_firstRadarIcon.Value().empty() && !_secondRadarIcon.Value().empty())
        entity.AddRadarPassageIcons(_firstRadarIcon, _secondRadarIcon);
}

std::pair<Platform::Vector3, Platform::Vector3> PassageBehaviour::Positions() const {
    return LocalPoints(Owner(), _enter, _exit);
}

void StairsBehaviour::Link(StructureEntity& entity) {
    entity.AddRadarIcon(_radarIcon);
    // An empty id adds no action component at all, so the stairs then offer no action id on their
    // entity.
    if (!_actionId.Value().empty()) entity.AddActionId(_actionId);
    _entity = &entity;
    AEcsBehaviour::Link(entity);
    entity.isPersistent(true);
    entity.AddSignal(0.0);
    entity.isVisibleActionIcon(true);
}

void StairsBehaviour::Unlink() {
    _entity = nullptr;
    UnlinkChildren(_children);
}

void StairsBehaviour::SetCut(bool isEnabled) {
    if (Platform::Nav::NavCutBehaviour* cut = _cut.Get()) cut->enabled(isEnabled);
}

std::pair<Platform::Vector3, Platform::Vector3> StairsBehaviour::Positions() const {
    return LocalPoints(Owner(), _enter, _exit);
}

DoorAnimationBehaviour::DoorAnimationBehaviour(const Platform::Engine::ITime& time, Platform::Engine::FrameLoop* loop)
    : _time(time), _loop(loop) {}

DoorAnimationBehaviour::~DoorAnimationBehaviour() {
    // The subscribed callback captures this, so it must be gone before the object is.
    if (_loop != nullptr && _update != 0) _loop->OnUpdate().Unsubscribe(_update);
}

void DoorAnimationBehaviour::Awake() {
    // The number of open angles sets the size of both arrays, and the loops here stop at the
    // shortest list. With three doors but two open angles, the third leaf is never turned.
    _target.assign(_openAngle.size(), Platform::Vector3{});
    _current.assign(_openAngle.size(), Platform::Vector3{});
    for (std::size_t i = 0; i < _closedAngle.size() && i < _doors.size() && i < _current.size(); ++i) {
        if (Platform::Engine::SceneObject* leaf = _doors[i].Get())
            leaf->LocalRotation(Platform::Tween::FromEuler(_closedAngle[i]));
        _current[i] = _closedAngle[i];
    }
}

// Start angles are read back from the leaves, and the target is copied, so later edits to the
// authored angles do not affect a running motion. Setting the timestamp is what wakes Update.
void DoorAnimationBehaviour::Start(const std::vector<Platform::Vector3>& target) {
    _timestamp = static_cast<float>(_time.RealtimeSinceStartup());
    // A new command in mid-motion starts from where the leaves are.
    for (std::size_t i = 0; i < _doors.size() && i < _current.size() && i < target.size(); ++i) {
        if (Platform::Engine::SceneObject* leaf = _doors[i].Get())
            _current[i] = Platform::Tween::ToEuler(leaf->LocalRotation());
        _target[i] = target[i];
    }
}

void DoorAnimationBehaviour::Update() {
    const float t = (static_cast<float>(_time.RealtimeSinceStartup()) - _timestamp) / _duration;
    // Before the first command the timestamp lies a billion seconds back, so t is huge and the
    // leaves stay as Awake left them. With the default two seconds, frames up to 2.02 seconds
    // after a command still turn them. The negated test also returns on NaN, which 0/0 would give.
    if (!(t <= IdleAfter)) return;
    const float blend = _curve.Evaluate(t);
    for (std::size_t i = 0; i < _doors.size() && i < _current.size(); ++i) {
        if (Platform::Engine::SceneObject* leaf = _doors[i].Get()) {
            leaf->LocalRotation(
                Nlerp(Platform::Tween::FromEuler(_current[i]), Platform::Tween::FromEuler(_target[i]), blend));
        }
    }
}

void DoorAnimationBehaviour::OnEnable() {
    // Zero stands for no subscription, so enabling twice does not step the leaves twice a frame.
    if (_loop != nullptr && _update == 0) _update = _loop->OnUpdate().Subscribe([this] { Update(); });
}

void DoorAnimationBehaviour::OnDisable() {
    if (_loop != nullptr && _update != 0) {
        _loop->OnUpdate().Unsubscribe(_update);
        // Clearing the handle lets OnEnable subscribe again and keeps the destructor from
        // unsubscribing a second time.
        _update = 0;
    }
}

} // namespace Ecs::Structures
