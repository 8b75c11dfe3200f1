#pragma once

// Doors, passages and stairs: the structures that join two rooms. A door opens and closes by its
// signal, with its Closed bit, its navigation cut and its radar icon following; the gate animator
// swings the leaves of a spawner's gate.

#include "ecs/Structure/StructureListeners.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ecs/EntityRef.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavCutBehaviour.h"
#include "platform/tween/AnimationCurve.h"
#include "ui/hud/radar/keys/RadarIconId.h"
#include "world/structures/containers/ResourceBehaviours.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/keys/ActionId.h"
#include "world/structures/keys/EPointOfView.h"
#include "world/structures/keys/EStructureAnimationType.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/signals/SignalReceivers.h"
#include "world/structures/signals/StructureAnimation.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Platform::Engine {
class ITime;
class FrameLoop;
} // namespace Platform::Engine
namespace Platform::Tween {
class TweenManager;
}

namespace Ecs::Structures {

using SceneObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

// What a door, passage or stair tells of the two rooms it joins.
class IRoomConnection {
public:
    // (enter, exit): whether each action is offered.
    virtual std::pair<bool, bool> AddActions() const = 0;
    virtual std::pair<SceneObjectRef, SceneObjectRef> Rooms() const = 0;
    // World points on either side.
    virtual std::pair<Platform::Vector3, Platform::Vector3> Positions() const = 0;

protected:
    ~IRoomConnection() = default;
};

// A structure whose navigation cut a walking creature switches.
class ICutBehaviour {
public:
    virtual void SetCut(bool isEnabled) = 0;

protected:
    ~ICutBehaviour() = default;
};

class DoorBehaviour final : public AEcsBehaviour,
                            public IStructureBehaviour,
                            public ICutBehaviour,
                            public IPersistentStructure,
                            public ISignalReceiver,
                            public IRoomConnection,
                            public IStateAnimation,
                            public IGatherableResourceBehaviour,
                            public IOnStructureStateChangedListener {
public:
    // Without the tweening library the leaf is turned at once.
    explicit DoorBehaviour(Platform::Tween::TweenManager* tweens = nullptr) : _tweens(tweens) {}

    // When the door's object is made, before it links: the listener on the animated object, the
    // leaf and the cut as authored.
    void Awake();

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Door; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    // Its cut follows the open state only.
    void SetCut(bool) override {}
    void Save(Saves::LocationSave& save) override;
    // The restored signal reaches OnSignal, so a door saved open opens again.
    void Load(const Saves::LocationSave& save) override;
    void OnSignal(double, bool isActive) override { SetOpen(isActive); }
    std::pair<bool, bool> AddActions() const override { return {_addEnterAction, _addExitAction}; }
    std::pair<SceneObjectRef, SceneObjectRef> Rooms() const override { return {_roomA, _roomB}; }
    // One unit to either side of the doorway.
    std::pair<Platform::Vector3, Platform::Vector3> Positions() const override;
    bool SubscribeToEnd(std::function<void()> callback) override;
    void GatherHit() override { Emit(EAnimationParticleType::GatherHit); }
    void Used() override { Emit(EAnimationParticleType::Used); }
    void OnStructureStateChanged(StructureEntity& entity) override;

    float MaxAngle() const { return _maxAngle; }
    bool IsClosed() const { return _closed; }
    // Nothing changes when the door already stands so.
    void SetOpen(bool isOpen);
    // These leave the signal as it is.
    void Open() { SetOpen(true); }
    void Close() { SetOpen(false); }

    std::vector<StructureChildRef> _children;
    SceneObjectRef _door;
    Platform::Engine::Ref<Platform::Nav::NavCutBehaviour> _cut;
    float _maxAngle = -110.0f;
    float _duration = 0.5f;
    bool _closed = true;
    bool _addExitAction = true;
    bool _addEnterAction = true;
    SceneObjectRef _roomA;
    SceneObjectRef _roomB;
    float _backlightRadius = 1.0f;
    Platform::Engine::Ref<StructureAnimationPlayerBehaviour> _resourceAnimationBehaviour;
    EStructureAnimationType _resourceAnimationType = EStructureAnimationType::None;
    std::vector<AnimationParticleSystemParameter> _particles;
    Radar::RadarIconId _doorOpened{std::string("Radar.DoorOpened")};
    Radar::RadarIconId _doorClosed{std::string("Radar.DoorClosed")};
    Platform::Engine::Ref<Platform::Anim::AnimationPlayer> _animationPlayer;
    SceneObjectRef _navmeshCutParent;

protected:
    void Unlink() override;

private:
    void EnableCut();
    void Emit(EAnimationParticleType type);

    Platform::Tween::TweenManager* _tweens;
    Platform::Engine::Ref<StructureAnimationListenerBehaviour> _animationListener;
    Platform::Ecs::EntityRef<StructureEntity> _entity{"DoorBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// A raid base's door: a locked action target.
class RaidDoorBehaviour final : public AEcsBehaviour, public IStructureBehaviour {
public:
    RaidDoorBehaviour() : _placement(InteractionPlacement::WithoutPointOfInterest()) {}

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::RaidDoor; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;

    std::vector<StructureChildRef> _children;
    InteractionPlacement _placement;
    Platform::Vector3 _position{1.0f, 0.0f, 0.0f};
    float _rotation = 0.0f;
    EPointOfView _pointOfView = EPointOfView::Any;
    float _backlightRadius = 1.0f;
    Platform::Vector3 _backlightOffset;
    Radar::RadarIconId _radarIconId{std::string("Radar.DoorOpened")};

protected:
    void Unlink() override { UnlinkChildren(_children); }
};

class PassageBehaviour final : public AEcsBehaviour, public IStructureBehaviour, public IRoomConnection {
public:
    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Passage; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    std::pair<bool, bool> AddActions() const override { return {false, false}; }
    std::pair<SceneObjectRef, SceneObjectRef> Rooms() const override { return {_roomA, _roomB}; }
    std::pair<Platform::Vector3, Platform::Vector3> Positions() const override;

    std::vector<StructureChildRef> _children;
    Platform::Vector3 _enter;
    Platform::Vector3 _exit;
    SceneObjectRef _roomA;
    SceneObjectRef _roomB;
    Radar::RadarIconId _firstRadarIcon;
    Radar::RadarIconId _secondRadarIcon;

protected:
    void Unlink() override { UnlinkChildren(_children); }
};

class StairsBehaviour final : public AEcsBehaviour,
                              public IStructureBehaviour,
                              public ICutBehaviour,
                              public IRoomConnection {
public:
    // When the stairs' object is made: the cut is on.
    void Awake() { SetCut(true); }

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Stairs; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;
    void SetCut(bool isEnabled) override;
    std::pair<bool, bool> AddActions() const override { return {_addEnterAction, _addExitAction}; }
    std::pair<SceneObjectRef, SceneObjectRef> Rooms() const override { return {_roomA, _roomB}; }
    std::pair<Platform::Vector3, Platform::Vector3> Positions() const override;

    std::vector<StructureChildRef> _children;
    ActionId _actionId;
    Platform::Vector3 _enter;
    Platform::Vector3 _exit;
    Platform::Engine::Ref<Platform::Nav::NavCutBehaviour> _cut;
    bool _addExitAction = true;
    bool _addEnterAction = true;
    SceneObjectRef _roomA;
    SceneObjectRef _roomB;
    Radar::RadarIconId _radarIcon;

protected:
    void Unlink() override;

private:
    Platform::Ecs::EntityRef<StructureEntity> _entity{"StairsBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// Swings gate leaves between their closed and open angles on the real clock; once a motion's
// 1.01 durations have passed it leaves them alone.
class DoorAnimationBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr float IdleAfter = 1.01f;

    // Steps once a frame while enabled when given the frame loop.
    explicit DoorAnimationBehaviour(const Platform::Engine::ITime& time, Platform::Engine::FrameLoop* loop = nullptr);
    ~DoorAnimationBehaviour() override;

    // When the gate's object is made: the leaves stand closed.
    void Awake();
    void Open() { Start(_openAngle); }
    void Close() { Start(_closedAngle); }
    // One frame's step.
    void Update();

    std::vector<SceneObjectRef> _doors;
    std::vector<Platform::Vector3> _openAngle;
    std::vector<Platform::Vector3> _closedAngle;
    Platform::Tween::AnimationCurve _curve = Platform::Tween::AnimationCurve::Linear(0, 0, 1, 1);
    float _duration = 2.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Start(const std::vector<Platform::Vector3>& target);

    const Platform::Engine::ITime& _time;
    Platform::Engine::FrameLoop* _loop;
    std::uint64_t _update = 0;
    float _timestamp = -1.0e9f;
    std::vector<Platform::Vector3> _current;
    std::vector<Platform::Vector3> _target;
};

} // namespace Ecs::Structures
