#pragma once

// A panel element under the root, on a headless canvas that a finger can tap, with the element
// systems a frame runs: the subscriber systems, then the 31 change-listener systems.
//
// The panel is built once in the element tests' fixture library; this header names only what
// tests reach, so a test does not compile every system the panel runs.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/tween/TweenManager.h"
#include "support/ui/UiFixture.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <memory>
#include <vector>

namespace Platform::Ecs {
class IExecuteSystem;
}

namespace Tests {

struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

class WidgetPanel : public UiFixture {
protected:
    using EUiType = Ecs::Duderos::EUiType;
    using Extensions = Ecs::Duderos::DuderoContextExtensions;

    WidgetPanel();
    ~WidgetPanel() override;

    // A 100 x 100 box with an image, side by side along the canvas's middle row.
    Platform::Engine::SceneObject& NextBox(const char* name);

    // The element systems of one run, in the scene's order.
    void Systems();

    IndexedDudero dudero;
    std::shared_ptr<Platform::CompositeDisposable> disposables = std::make_shared<Platform::CompositeDisposable>();
    Platform::Tween::TweenManager tweens{engine.time};
    DuderoEntity* root = nullptr;
    DuderoEntity* panel = nullptr;

private:
    std::vector<std::unique_ptr<Platform::Ecs::IExecuteSystem>> _systems;
    float _x = 100.0f;
};

} // namespace Tests
