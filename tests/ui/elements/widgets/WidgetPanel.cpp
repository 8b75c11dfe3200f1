// The widget tests' panel, built once for every test program that runs widgets on it.

#include "WidgetPanel.h"

#include "platform/ecs/Systems.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/subscribers/SubscriberSystems.h"

#include <utility>

namespace Tests {

WidgetPanel::WidgetPanel() {
    root = Extensions::Create(dudero, "Root", EUiType::Root);
    panel = Extensions::Create(dudero, *root, "Panel", EUiType::Panel);
    panel->AddCompositeDisposable(disposables, true);
    engine.loop.Tweens(&tweens);
    _systems.push_back(std::make_unique<Ecs::Duderos::OnChangeSubscribersDuderoSystem>(dudero));
    _systems.push_back(std::make_unique<Ecs::Duderos::OnClickedSubscribersDuderoSystem>(dudero));
    _systems.push_back(std::make_unique<Ecs::Duderos::OnTouchSubscribersDuderoSystem>(dudero));
#define VARNHOLT_ADD_LISTENER_SYSTEM(Kind, Operation, Watched, Trigger)                                                \
    _systems.push_back(std::make_unique<Ecs::Duderos::On##Kind##ChangedDuderoSystem>(dudero));
    VARNHOLT_DUDERO_LISTENER_KINDS(VARNHOLT_ADD_LISTENER_SYSTEM)
#undef VARNHOLT_ADD_LISTENER_SYSTEM
}

// The scene's objects go while the tweens still live: a behaviour kills the tween it runs as it is
// destroyed.
WidgetPanel::~WidgetPanel() {
    engine.host.DestroyAll();
    engine.loop.Tweens(nullptr);
}

Platform::Engine::SceneObject& WidgetPanel::NextBox(const char* name) {
    Platform::Engine::SceneObject& object = Box(*canvasObject, name, _x, 540.0f, 100.0f, 100.0f);
    _x += 150.0f;
    return object;
}

void WidgetPanel::Systems() {
    for (const auto& each : _systems) each->Execute();
}

} // namespace Tests
