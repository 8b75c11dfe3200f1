#pragma once

// Swings one material's "_Scale" around an ellipse once per frame, to look at a depth shader.

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/FrameStep.h"

#include <memory>

namespace Platform::Engine {
class FrameLoop;
}

namespace DefaultNamespace {

// What DepthMaterialTestBehaviour keeps.
struct DepthMaterialTestBehaviourNeeds {
    Platform::Engine::FrameLoop& _loop;
};

class DepthMaterialTestBehaviour final : public Platform::Engine::ABehaviour,
                                         private Platform::Di::Keeps<DepthMaterialTestBehaviourNeeds> {
public:
    static constexpr const char* ScaleProperty = "_Scale";

    using Keeps::Keeps;

    std::shared_ptr<Platform::Render::Material> _material;
    float _horizontalMax = 20.0f;
    float _verticalMax = 7.0f;
    float _multiplier = 0.0f;
    // Set in the scene but read by nothing.
    float _delta = 0.0f;
    Platform::Tween::AnimationCurve _curve;
    // The time it has run, in seconds of frame time.
    float _value = 0.0f;

    // One frame's step; without a material only the time moves on.
    void Step(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override { _step.Stop(); }

private:
    Platform::Ui::FrameStep _step;
};

} // namespace DefaultNamespace
