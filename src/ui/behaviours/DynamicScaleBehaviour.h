#pragma once

#include "platform/engine/SceneObject.h"

#include <string>

namespace Platform::Engine {
class IDebugGui;
}
namespace Platform::Render {
class RenderRecorder;
}

namespace Behaviours {

// A debug control of the rendering resolution: a button steps the wanted scale by a tenth, and the
// render buffers follow it in the next frame. Update runs every frame, OnGui every GUI pass.
class DynamicScaleBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit DynamicScaleBehaviour(Platform::Render::RenderRecorder& render) : _render(render) {}

    void Update();
    void OnGui(Platform::Engine::IDebugGui& gui);
    // "Change  F100)" for the whole resolution: the label's own odd spelling.
    std::string ButtonText() const;

    float _scaleFactor = 1.0f;
    float _current = 1.0f;

private:
    Platform::Render::RenderRecorder& _render;
};

} // namespace Behaviours
