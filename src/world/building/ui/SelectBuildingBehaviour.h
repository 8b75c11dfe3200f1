#pragma once

// The frame that marks the selected piece in the world: four corner markers around the bottom of
// its box, standing a little outside it.

#include "platform/engine/SceneObject.h"
#include "platform/math/Bounds.h"

namespace Platform::Engine {
class IDebugDraw;
}

namespace Ecs::Building::Ui {

class SelectBuildingBehaviour final : public Platform::Engine::ABehaviour {
public:
    using TransformRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

    // The frame's root, put at the bottom of the box, and its corner markers.
    TransformRef _frame;
    TransformRef _border;
    TransformRef _border1;
    TransformRef _border2;
    TransformRef _border3;
    // A box to lay the frame out from the editor.
    Platform::Bounds _testBounds{};
    // How far the corners stand outside the box.
    float _indent = 0.0f;

    void Show(const Platform::Bounds& box);
    void Hide();
    void SetSize(const Platform::Bounds& box);
    // Lays the frame out for the editor's test box.
    void SetSize() { SetSize(_testBounds); }
    // What the editor draws while the frame is selected: a half-transparent yellow cube at the root.
    void DrawGizmosSelected(Platform::Engine::IDebugDraw& draw) const;
};

} // namespace Ecs::Building::Ui
