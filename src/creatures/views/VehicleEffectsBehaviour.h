#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Platform::Engine {
class IDebugDraw;
}
namespace Platform::Physics {
class IPhysics;
}
namespace Platform::Render {
class ParticleSystem;
}

namespace Behaviours {

// A vehicle's wheels turn with the distance driven forward, follow the ground under them and throw
// dust every so many units. Update runs every frame, FixedUpdate every physics step.
class VehicleEffectsBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit VehicleEffectsBehaviour(Platform::Physics::IPhysics& physics) : _physics(physics) {}

    void Update();
    void FixedUpdate();
    // The scene view's lines: each wheel's ground ray, with small spheres at both ends.
    void DrawGizmos(Platform::Engine::IDebugDraw& draw);

    // Empty: the component's own object.
    Platform::Engine::Ref<Platform::Engine::SceneObject> _transform;
    float _radius = 0.0f;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _wheels;
    std::vector<Platform::Vector3> _wheelOffsets;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _wheelsParticles;
    Platform::Engine::Ref<Platform::Render::ParticleSystem> _particles;
    float _particleEveryMeter = 0.33f;
    float _minumumDistance = 0.025f;

    float RotationVelocity() const { return _rotationVelocity; }
    float RotationAngle() const { return _rotationAngle; }

protected:
    void OnEnable() override;

private:
    Platform::Engine::SceneObject& Body() const;
    void StoreOffsets();

    Platform::Physics::IPhysics& _physics;
    float _rotationVelocity = 0.0f;
    float _rotationAngle = 0.0f;
    Platform::Vector3 _previous;
    float _distance = 0.0f;
};

// One wheel that turns with its speed, forward whichever way it rolls. Update runs every frame with
// the frame's duration.
class WheelRotationFromDistanceBehaviour final : public Platform::Engine::ABehaviour {
public:
    void Update(float deltaTime);
    // What the authoring tool fills in: the own object as the wheel, and the wheel's local
    // position as the rest offset while the offset is still near zero.
    void ApplyAuthoringDefaults();

    Platform::Engine::Ref<Platform::Engine::SceneObject> _transform;
    float _radius = 0.0f;
    Platform::Vector3 _offset;

    float RotationVelocity() const { return _rotationVelocity; }
    float RotationAngle() const { return _rotationAngle; }

private:
    float _rotationVelocity = 0.0f;
    float _rotationAngle = 0.0f;
    Platform::Vector3 _previous;
};

} // namespace Behaviours
