/*
 * Applies the scale chosen with a debug button: OnGui only changes the wanted value, and Update
 * resizes the buffers once it differs from the applied one by over 0.001.
 */
#include "ui/behaviours/DynamicScaleBehaviour.h"

#include "platform/engine/DebugRecorders.h"
#include "platform/render/RenderRecorder.h"

#include <algorithm>
#include <cmath>

namespace Behaviours {

void DynamicScaleBehaviour::Update() {
    if (std::fabs(_scaleFactor - _current) <= 0.001f) return;
    _scaleFactor = std::clamp(_scaleFactor, 0.01f, 1.0f);
    _render.ResizeBuffers(_scaleFactor, _scaleFactor);
    _current = _scaleFactor;
}

std::string DynamicScaleBehaviour::ButtonText() const {
    // The percentage rounded to a whole number, halves away from zero.
    const long percent = std::lround(_scaleFactor * 100.0f);
    return "Change  F" + std::to_string(percent) + ")";
}

void DynamicScaleBehaviour::OnGui(Platform::Engine::IDebugGui& gui) {
    gui.Scale(2.0f);
    gui.Space(80.0f);
    // The step wraps below 1: from 1.0 it gives 0.1. Update's clamp lifts a result near 0 to 0.01.
    if (gui.Button(ButtonText())) _scaleFactor = std::fmod(_scaleFactor + 0.1f, 1.0f);
}

} // namespace Behaviours
