#pragma once

// Makes a window part as large as the rectangle it sits in, each time it is shown, so a background
// or a frame made for one screen size fills any other.

#include "platform/engine/SceneObject.h"

namespace Ui::Organizers {

// Needs a RectTransform on its own object; without one, or without a parent rectangle, it leaves
// everything as it is.
class ChildSizeToParentFitter final : public Platform::Engine::ABehaviour {
public:
    // Sizes the rectangle to its parent's, keeping its anchors, and puts it at (0.5, 0.5).
    void Fit();

protected:
    void OnEnable() override { Fit(); }
};

} // namespace Ui::Organizers
