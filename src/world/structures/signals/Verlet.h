#pragma once

// Decorative ropes and cables: point masses moved by position-based Verlet steps and held by
// distance joints, anchors and constant pushes, and the objects that hang on their nodes. No game
// rule reads them.

#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
class ITime;
} // namespace Platform::Engine

namespace Zelk::Verlet {

struct VerletJoint {
    std::int16_t A = 0;
    std::int16_t B = 0;
    float Distance = 0.0f; // rest length, metres
};

class VerletAnchor {
public:
    std::int16_t NodeId = 0;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Target;
};

struct VerletForce {
    std::int16_t NodeId = 0;
    Platform::Vector3 Force; // displacement per second
};

// Subscribes a behaviour's step to one of the frame loop's phases while it is enabled; without a
// loop its owner calls the step.
class FramePhaseSubscription {
public:
    FramePhaseSubscription() = default;
    FramePhaseSubscription(const FramePhaseSubscription&) = delete;
    FramePhaseSubscription& operator=(const FramePhaseSubscription&) = delete;
    ~FramePhaseSubscription() { Stop(); }

    void Start(Platform::Event<>* phase, Platform::Event<>::Handler handler);
    void Stop();

private:
    Platform::Event<>* _phase = nullptr;
    Platform::Event<>::Token _token = 0;
};

// The simulated body. Its authored fields are set before Create; each frame is one integration
// step and then _iterations constraint passes.
class VerletPolygonBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit VerletPolygonBehaviour(const Platform::Engine::ITime* time = nullptr,
                                    Platform::Engine::FrameLoop* loop = nullptr)
        : _time(time), _loop(loop) {}

    float gravityStrength = 2.0f;
    float _velocityDampen = 0.95f;
    float _stiffness = 0.8f;
    std::int32_t _iterations = 25;
    std::vector<VerletJoint> _joints;
    std::vector<VerletAnchor> _anchors;
    std::vector<VerletForce> _forces;
    float _pointRadius = 0.1f; // scene editor only
    float _arrowRadius = 0.1f; // scene editor only
    bool _collision = false;
    Platform::Quaternion _planeRotation;
    Platform::Vector3 _planePosition;
    std::vector<Platform::Vector3> _currentNodePositions;

    // The body starts at rest in its authored pose. A joint, anchor or force naming a node the body
    // does not have is refused (the project's exception names the object and the index); collision
    // without an anchor to carry its plane is an authoring error, logged once and switched off.
    void Create();

    // One frame of dt seconds.
    void Step(float dt);
    void Integrate(float dt);
    void ConstraintPass();

    // The node's current world position; the index must be one of the body's nodes.
    const Platform::Vector3& GetPosition(std::int32_t node) const;
    std::int32_t NodeCount() const { return static_cast<std::int32_t>(_currentNodePositions.size()); }
    const Platform::Vector3& Gravity() const { return _gravity; }

protected:
    void OnEnable() override;
    void OnDisable() override { _update.Stop(); }

private:
    void Require(std::int32_t node, const char* what) const;

    const Platform::Engine::ITime* _time;
    Platform::Engine::FrameLoop* _loop;
    FramePhaseSubscription _update;
    bool _created = false;
    bool _refused = false;
    Platform::Vector3 _gravity;
    std::vector<Platform::Vector3> _previousNodePositions;
};

// Sits on node _a, looking towards node _b, after every frame's update.
class VerletLookAtBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit VerletLookAtBehaviour(Platform::Engine::FrameLoop* loop = nullptr) : _loop(loop) {}

    Platform::Engine::Ref<VerletPolygonBehaviour> _target;
    std::int32_t _a = 0;
    std::int32_t _b = 0;

    // Refuses node indices the target does not have, naming the object and the index.
    void Create();
    void LateUpdate();

protected:
    void OnEnable() override;
    void OnDisable() override { _update.Stop(); }

private:
    Platform::Engine::FrameLoop* _loop;
    FramePhaseSubscription _update;
    bool _created = false;
    bool _refused = false;
};

// Hangs from node _hinge, looking towards the centroid of nodes _a, _b and _forward.
class VerletPyramidBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit VerletPyramidBehaviour(Platform::Engine::FrameLoop* loop = nullptr) : _loop(loop) {}

    Platform::Engine::Ref<VerletPolygonBehaviour> _target;
    std::int32_t _hinge = 0;
    std::int32_t _forward = 0;
    std::int32_t _a = 0;
    std::int32_t _b = 0;

    // Refuses node indices the target does not have, naming the object and the index.
    void Create();
    void LateUpdate();

protected:
    void OnEnable() override;
    void OnDisable() override { _update.Stop(); }

private:
    Platform::Engine::FrameLoop* _loop;
    FramePhaseSubscription _update;
    bool _created = false;
    bool _refused = false;
};

} // namespace Zelk::Verlet

namespace Ecs::Structures {

// Copies another object's world position and rotation onto its own every frame.
class SyncTransformWithOtherBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit SyncTransformWithOtherBehaviour(Platform::Engine::FrameLoop* loop = nullptr) : _loop(loop) {}

    Platform::Engine::Ref<Platform::Engine::SceneObject> _target;

    void Update();

protected:
    void OnEnable() override;
    void OnDisable() override { _update.Stop(); }

private:
    Platform::Engine::FrameLoop* _loop;
    Zelk::Verlet::FramePhaseSubscription _update;
};

} // namespace Ecs::Structures
