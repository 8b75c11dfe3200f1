/*
 * Simulates ropes as points joined by distance constraints and places other objects by the result.
 * In the update phase a rope integrates its nodes and then runs constraint passes; in the late
 * update phase the hanging objects read node positions from it, so they see that frame's finished
 * shape. Ropes and hanging objects check their node indices lazily, on the first step, and a
 * failed check leaves them refused and idle. A small subscription holder ties each behaviour's
 * step to its enabled time, and a plain pose copier uses it too.
 */
#include "world/structures/signals/Verlet.h"

#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/Rotation.h"
#include "services/logging/D.h"

#include <cstddef>
#include <string>

namespace Zelk::Verlet {

using Platform::Vector3;

namespace Verlet {

// Below this a joint's two nodes have no direction to be pushed apart along.
constexpr float CoincidentLength = 1e-6f;

// Valid indices run from 0 to count - 1: with 4 nodes, 3 passes, while 4 throws with the text
// "names node 4 of 4".
void RequireNode(const Platform::Engine::ABehaviour& behaviour, const char* kind, std::int32_t node, std::int32_t count,
                 const char* what) {
    if (node >= 0 && node < count) return;
    throw Platform::Exception(std::string("[") + kind + "] " + behaviour.Owner().Name() + ": " + what + " names node " +
                              std::to_string(node) + " of " + std::to_string(count));
}

} // namespace Verlet

void FramePhaseSubscription::Start(Platform::Event<>* phase, Platform::Event<>::Handler handler) {
    // A second Start while subscribed is ignored, so a behaviour cannot be stepped twice a frame;
    // changing phase or handler needs Stop first.
    if (phase == nullptr || _phase != nullptr) return;
    _phase = phase;
    _token = phase->Subscribe(std::move(handler));
}

void FramePhaseSubscription::Stop() {
    // Clearing the phase makes a repeated Stop harmless, which matters because the destructor
    // calls it after OnDisable may have done so.
    if (_phase != nullptr) _phase->Unsubscribe(_token);
    _phase = nullptr;
    _token = 0;
}

// Rope --------------------------------------------------------------------------------------------

void VerletPolygonBehaviour::OnEnable() {
    if (_loop == nullptr || _time == nullptr) return;
    _update.Start(&_loop->OnUpdate(), [this] { Step(_time->DeltaTime()); });
}

void VerletPolygonBehaviour::Require(std::int32_t node, const char* what) const {
    Verlet::RequireNode(*this, "VerletPolygonBehaviour", node, NodeCount(), what);
}

void VerletPolygonBehaviour::Create() {
    // A refused rope stays still: one error, not one a frame.
    _refused = true;
    // These checks let the step code index the node list directly. If one throws, _refused stays
    // true and Step returns early from then on.
    for (const VerletJoint& joint : _joints) {
        Require(joint.A, "a joint");
        Require(joint.B, "a joint");
    }
    for (const VerletAnchor& anchor : _anchors) Require(anchor.NodeId, "an anchor");
    for (const VerletForce& force : _forces) Require(force.NodeId, "a force");
    // Integrate reads the front anchor whenever _collision is set, so an empty list has to switch
    // it off. Unlike a bad index, this does not refuse the rope.
    if (_collision && _anchors.empty()) {
        D::Error("[VerletPolygonBehaviour]", Owner().Name(), "collides without an anchor to carry its plane");
        _collision = false;
    }
    _gravity = Vector3{0.0f, -gravityStrength, 0.0f};
    // Equal positions mean zero starting velocity, and the copy gives both lists the same length,
    // which Integrate relies on when it indexes them together.
    _previousNodePositions = _currentNodePositions;
    _refused = false;
    _created = true;
}

void VerletPolygonBehaviour::Step(float dt) {
    if (_refused) return;
    if (!_created) Create();
    Integrate(dt);
    // Constraints run after integration because gravity and forces stretch the joints. More passes
    // bring the joints closer to rest length; with zero passes the anchors are not applied either.
    for (std::int32_t pass = 0; pass < _iterations; ++pass) ConstraintPass();
}

void VerletPolygonBehaviour::Integrate(float dt) {
    VARNHOLT_ASSERT(_created, "the rope steps before it was created");
    bool collide = false;
    Vector3 normal;
    Vector3 point;
    if (_collision) {
        // The first anchor's target carries the plane, so the plane moves and turns with it. If
        // the target is gone, this step runs without collision.
        if (const Platform::Engine::SceneObject* target = _anchors.front().Target.Get()) {
            const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*target);
            normal = (pose.rotation * (_planeRotation * Vector3::Forward())).Normalized();
            point = pose.position + pose.rotation * _planePosition;
            collide = true;
        }
    }
    for (std::size_t i = 0; i < _currentNodePositions.size(); ++i) {
        const Vector3 current = _currentNodePositions[i];
        const Vector3 previous = _previousNodePositions[i];
        // Velocity is not stored but read from the last two positions, so the old one must be
        // saved before it is overwritten. A node that went from 1.0 to 1.1 carries 0.1 * 0.95 =
        // 0.095 into the next step at the default damping.
        _previousNodePositions[i] = current;
        // Gravity enters once per step, scaled by dt (not dt squared): the look was tuned so.
        Vector3 next = current + (current - previous) * _velocityDampen + _gravity * dt;
        if (collide) {
            const float distance = Vector3::Dot(next - point, normal);
            // Half the depth is removed per step, which softens the contact: a node 0.2 behind the
            // plane ends 0.1 behind it. Subtracting a negative distance moves it along the normal.
            if (distance < 0.0f) next = next - normal * (distance * 0.5f);
        }
        _currentNodePositions[i] = next;
    }
    for (const VerletForce& force : _forces) {
        // Forces are added after the plane test and are not checked against it. A force of 0.5
        // with dt 0.02 shifts the node by 0.01, and the shift also counts as velocity in the next
        // step.
        _currentNodePositions[static_cast<std::size_t>(force.NodeId)] += force.Force * dt;
    }
}

void VerletPolygonBehaviour::ConstraintPass() {
    VARNHOLT_ASSERT(_created, "the rope steps before it was created");
    // Joints move both their ends, anchored or not, so each pass pins the anchored nodes again
    // before solving.
    for (const VerletAnchor& anchor : _anchors) {
        if (const Platform::Engine::SceneObject* target = anchor.Target.Get()) {
            _currentNodePositions[static_cast<std::size_t>(anchor.NodeId)] = Platform::Engine::PoseOf(*target).position;
        }
    }
    for (const VerletJoint& joint : _joints) {
        // References, so a joint later in the list works from positions already corrected by
        // earlier ones; the order of _joints affects the result.
        Vector3& a = _currentNodePositions[static_cast<std::size_t>(joint.A)];
        Vector3& b = _currentNodePositions[static_cast<std::size_t>(joint.B)];
        const Vector3 delta = a - b;
        const float length = delta.Magnitude();
        // Dividing by a near-zero length would give huge or invalid values. A joint whose two ends
        // are the same node is skipped here as well.
        if (length < Verlet::CoincidentLength) continue;
        // Both ends take the full correction, so one joint's error is multiplied by 1 - 2 *
        // _stiffness. At rest length 1.0, current length 1.5 and stiffness 0.8, each end moves 0.4
        // and the length becomes 0.7; further passes shrink the error.
        const Vector3 correction = delta / length * ((length - joint.Distance) * _stiffness);
        a -= correction;
        b += correction;
    }
}

const Vector3& VerletPolygonBehaviour::GetPosition(std::int32_t node) const {
    VARNHOLT_ASSERT(node >= 0 && node < NodeCount(), "a node index outside the rope");
    return _currentNodePositions[static_cast<std::size_t>(node)];
}

// Hanging objects -----------------------------------------------------------------------------------

void VerletLookAtBehaviour::OnEnable() {
    if (_loop != nullptr) _update.Start(&_loop->OnLateUpdate(), [this] { LateUpdate(); });
}

void VerletLookAtBehaviour::Create() {
    const VerletPolygonBehaviour* rope = _target.Get();
    if (rope == nullptr) return;
    // Set before the checks so that a throw leaves it true and later frames return early instead
    // of throwing again.
    _refused = true;
    Verlet::RequireNode(*this, "VerletLookAtBehaviour", _a, rope->NodeCount(), "_a");
    Verlet::RequireNode(*this, "VerletLookAtBehaviour", _b, rope->NodeCount(), "_b");
    _refused = false;
    _created = true;
}

void VerletLookAtBehaviour::LateUpdate() {
    const VerletPolygonBehaviour* rope = _target.Get();
    if (rope == nullptr || _refused) return;
    if (!_created) Create();
    const Vector3& from = rope->GetPosition(_a);
    Platform::Engine::SetWorldPosition(Owner(), from);
    // The direction runs from _a to _b, so swapping the two indices both moves the object and
    // turns it around.
    Platform::Engine::SetWorldRotation(Owner(), Platform::Tween::LookRotation(rope->GetPosition(_b) - from));
}

void VerletPyramidBehaviour::OnEnable() {
    if (_loop != nullptr) _update.Start(&_loop->OnLateUpdate(), [this] { LateUpdate(); });
}

void VerletPyramidBehaviour::Create() {
    const VerletPolygonBehaviour* rope = _target.Get();
    if (rope == nullptr) return;
    _refused = true;
    Verlet::RequireNode(*this, "VerletPyramidBehaviour", _hinge, rope->NodeCount(), "_hinge");
    Verlet::RequireNode(*this, "VerletPyramidBehaviour", _forward, rope->NodeCount(), "_forward");
    Verlet::RequireNode(*this, "VerletPyramidBehaviour", _a, rope->NodeCount(), "_a");
    Verlet::RequireNode(*this, "VerletPyramidBehaviour", _b, rope->NodeCount(), "_b");
    _refused = false;
    _created = true;
}

void VerletPyramidBehaviour::LateUpdate() {
    const VerletPolygonBehaviour* rope = _target.Get();
    if (rope == nullptr || _refused) return;
    if (!_created) Create();
    const Vector3& hinge = rope->GetPosition(_hinge);
    // The three nodes weigh equally, so sideways swing of one turns the object by a third of that
    // node's shift. The hinge is left out of the average because it is the point looked from.
    const Vector3 centroid = (rope->GetPosition(_a) + rope->GetPosition(_b) + rope->GetPosition(_forward)) / 3.0f;
    Platform::Engine::SetWorldPosition(Owner(), hinge);
    Platform::Engine::SetWorldRotation(Owner(), Platform::Tween::LookRotation(centroid - hinge));
}

} // namespace Zelk::Verlet

namespace Ecs::Structures {

void SyncTransformWithOtherBehaviour::OnEnable() {
    if (_loop != nullptr) _update.Start(&_loop->OnUpdate(), [this] { Update(); });
}

void SyncTransformWithOtherBehaviour::Update() {
    const Platform::Engine::SceneObject* target = _target.Get();
    // With the target gone, the object keeps the last pose it was given.
    if (target == nullptr) return;
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*target);
    Platform::Engine::SetWorldPosition(Owner(), pose.position);
    Platform::Engine::SetWorldRotation(Owner(), pose.rotation);
}

} // namespace Ecs::Structures
