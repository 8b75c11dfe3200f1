#pragma once

// A panel element under the root, on a headless canvas that a finger can tap, with the element
// systems a frame runs: the subscriber systems, then the 31 change-listener systems.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/tween/TweenManager.h"
#include "support/ui/UiFixture.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/subscribers/SubscriberSystems.h"

#include <memory>
#include <utility>
#include <vector>

namespace Tests {

struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

class WidgetPanel : public UiFixture {
protected:
    using EUiType = Ecs::Duderos::EUiType;
    using Extensions = Ecs::Duderos::DuderoContextExtensions;

    WidgetPanel() {
        root = Extensions::Create(dudero, "Root", EUiType::Root);
        panel = Extensions::Create(dudero, *root, "Panel", EUiType::Panel);
        panel->AddCompositeDisposable(disposables, true);
        engine.loop.Tweens(&tweens);
        Add(std::make_unique<Ecs::Duderos::OnChangeSubscribersDuderoSystem>(dudero));
        Add(std::make_unique<Ecs::Duderos::OnClickedSubscribersDuderoSystem>(dudero));
        Add(std::make_unique<Ecs::Duderos::OnTouchSubscribersDuderoSystem>(dudero));
#define VARNHOLT_ADD_LISTENER_SYSTEM(Kind, Operation, Watched, Trigger)                                                \
    Add(std::make_unique<Ecs::Duderos::On##Kind##ChangedDuderoSystem>(dudero));
        VARNHOLT_DUDERO_LISTENER_KINDS(VARNHOLT_ADD_LISTENER_SYSTEM)
#undef VARNHOLT_ADD_LISTENER_SYSTEM
    }

    ~WidgetPanel() override { engine.loop.Tweens(nullptr); }

    // A 100 x 100 box with an image, side by side along the canvas's middle row.
    Platform::Engine::SceneObject& NextBox(const char* name) {
        Platform::Engine::SceneObject& object = Box(*canvasObject, name, _x, 540.0f, 100.0f, 100.0f);
        _x += 150.0f;
        return object;
    }

    // The element systems of one run, in the scene's order.
    void Systems() {
        for (const auto& each : _systems) each->Execute();
    }

    IndexedDudero dudero;
    std::shared_ptr<Platform::CompositeDisposable> disposables = std::make_shared<Platform::CompositeDisposable>();
    Platform::Tween::TweenManager tweens{engine.time};
    DuderoEntity* root = nullptr;
    DuderoEntity* panel = nullptr;

private:
    void Add(std::unique_ptr<Platform::Ecs::IExecuteSystem> added) { _systems.push_back(std::move(added)); }

    std::vector<std::unique_ptr<Platform::Ecs::IExecuteSystem>> _systems;
    float _x = 100.0f;
};

} // namespace Tests
