/*
 * Runs Step once per frame while enabled, turning the accumulated time into the material's scale
 * vector.
 */
#include "debug/testscene/DepthMaterialTestBehaviour.h"

#include "platform/engine/FrameLoop.h"
#include "platform/math/Vector4.h"

#include <cmath>

namespace DefaultNamespace {

void DepthMaterialTestBehaviour::OnEnable() {
    _step.Start(_loop, [this] { Step(_loop.Time().DeltaTime()); });
}

void DepthMaterialTestBehaviour::Step(float deltaTime) {
    _value += deltaTime;
    if (_material == nullptr) return;
    // With _multiplier at its default 0 the phase stays 0 and the vector rests at (20, 0).
    const float phase = _value * _multiplier;
    _material->SetVector(
        ScaleProperty, Platform::Vector4{std::cos(phase) * _horizontalMax, std::sin(phase) * _verticalMax, 0.0f, 0.0f});
}

} // namespace DefaultNamespace
