#include "platform/ui/UiSystem.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"

#include <algorithm>

namespace Platform::Ui {

namespace {

template <typename Visit>
void EachRoot(Engine::SceneHost& host, Visit&& visit) {
    for (auto* scene : host.Scenes()) {
        for (auto* root : scene->RootObjects()) visit(*root);
    }
    for (auto* root : host.PersistentScene().RootObjects()) visit(*root);
}

} // namespace

UiSystem::UiSystem(Engine::SceneHost& host, const Behaviours::IInput& device, const Engine::ITime& time)
    : _host(host), _device(device), _time(time) {}

UiSystem::~UiSystem() {
    if (_loop != nullptr) {
        _loop->OnUpdate().Unsubscribe(_update);
        _loop->OnFrameEnd().Unsubscribe(_end);
    }
}

void UiSystem::Attach(Engine::FrameLoop& loop) {
    if (_loop != nullptr) return;
    _loop = &loop;
    _update = loop.OnUpdate().Subscribe([this] { Update(); });
    _end = loop.OnFrameEnd().Subscribe([this] { RebuildLayouts(); });
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> canvases;
    EachRoot(_host, [&](Engine::SceneObject& root) {
        for (auto* canvas : root.GetBehavioursInChildren<Canvas>()) {
            if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvases.push_back(canvas);
        }
    });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return canvases;
}

EventSystem* UiSystem::Current() const {
    EventSystem* found = nullptr;
    EachRoot(_host, [&](Engine::SceneObject& root) {
        if (found != nullptr) return;
        for (auto* system : root.GetBehavioursInChildren<EventSystem>()) {
            if (system->IsActiveAndEnabled()) {
                found = system;
                return;
            }
        }
    });
    return found;
}

void UiSystem::RefreshCanvases() {
    for (auto* canvas : RootCanvases()) canvas->Refresh(_device);
}

void UiSystem::Update() {
    RefreshCanvases();
    if (auto* system = Current()) system->Update();
}

void UiSystem::RebuildLayouts() {
    for (auto* canvas : RootCanvases()) LayoutRebuilder::RebuildIfDirty(canvas->Owner());
}

void SetMultiTouchEnabled(Engine::SceneHost& host, bool enabled) {
    EachRoot(host, [enabled](Engine::SceneObject& root) {
        for (auto* module : root.GetBehavioursInChildren<PointerInputModule>(true)) module->MultiTouchEnabled(enabled);
    });
}

} // namespace Platform::Ui
