/*
 * Three independent debug panels. The zoom panel turns button clicks into a new radius in the
 * radar context, the subscription panel polls its provider on each tick to show or hide a
 * container, and the analytics panel adds a label for each event its controller reports. The zoom
 * and analytics panels subscribe with callbacks that capture this, so their destructors end the
 * subscriptions just as Dispose does.
 */
#include "debug/views/DebugPanels.h"

#include "core/ui/UiReactiveExtension.h"
#include "economy/store/keys/ISubscriptionProvider.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Radar/RadarEntity.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <algorithm>

namespace Ui::DebugView {

MinimapZoomDebugPanel::~MinimapZoomDebugPanel() { _disposable.Dispose(); }

DuderoEntity* MinimapZoomDebugPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (!_initialized) Initialize();
    return APanelBuilder::BuildHierarchy(context, parent);
}

void MinimapZoomDebugPanel::Initialize() {
    // Set before the view is looked up, so a later BuildHierarchy call never subscribes the
    // buttons a second time.
    _initialized = true;
    auto* view = GetView<MinimapZoomDebugPanelView>();
    if (view == nullptr) return;
    using Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable;
    if (Platform::Ui::Button* button = view->ZoomIn.Get())
        OnClickSubscribeDisposable(*button, [this] { ZoomIn(); }).AddTo(_disposable);
    if (Platform::Ui::Button* button = view->ZoomOut.Get())
        OnClickSubscribeDisposable(*button, [this] { ZoomOut(); }).AddTo(_disposable);
}

void MinimapZoomDebugPanel::Zoom(float delta) {
    const auto& settings = _radar.radarSettings();
    // Held in a local because settings may refer to the very component that the next call
    // replaces.
    const auto curve = settings.TransparencyCurve;
    // A radius of 30 zoomed in by 5 becomes 25, while 4 would give -1 and is raised to 1.
    _radar.ReplaceRadarSettings(std::max(settings.Radius + delta, 1.0f), settings.UiRadius, curve);
}

void SubscriptionDebugPanel::Tick() {
    auto* view = GetView<SubscriptionDebugPanelView>();
    Platform::Engine::SceneObject* container = view != nullptr ? view->Container.Get() : nullptr;
    if (container == nullptr) return;
    const bool subscribed = _subscriptions.HasAnySubscription();
    // Switches only on a difference, since this check runs on every tick.
    if (container->ActiveSelf() != subscribed) container->SetActive(subscribed);
}

DebugAnalytics::~DebugAnalytics() { OnDispose(); }

DuderoEntity* DebugAnalytics::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The name stays empty until a build has succeeded, so the first call skips the search.
    if (!_panelName.empty())
        if (DuderoEntity* built = Ecs::Duderos::DuderoContextExtensions::Find(context, _panelName)) return built;
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    if (element == nullptr) return nullptr;
    // Keeps the name the built element carries, because the next call searches the context by it.
    _panelName = element->name().Value;
    Initialize();
    return element;
}

void DebugAnalytics::Build(DuderoContext&, DuderoEntity&) { Initialize(); }

void DebugAnalytics::Initialize() {
    // Listening twice would write every event twice.
    if (_analyticsController == nullptr || _token) return;
    _token = _analyticsController->Subscribe(
        [this](const std::string& name, const std::string& text) { OnAddText(name, text); });
}

// Event "shop" with text "id=3" becomes a single label of two lines.
void DebugAnalytics::OnAddText(const std::string& name, const std::string& text) { AddText(name + "\n" + text); }

void DebugAnalytics::AddText(const std::string& text) {
    auto* view = GetView<DebugAnalyticsView>();
    Platform::Ui::Label* prefab = view != nullptr ? view->TextPrefab.Get() : nullptr;
    Platform::Engine::SceneObject* container = view != nullptr ? view->Container.Get() : nullptr;
    if (prefab == nullptr || container == nullptr) return;
    // A copy of the template: a label of its size and font under the container.
    Platform::Engine::SceneObject& copy = container->CreateChild(prefab->Owner().Name());
    auto& rect = copy.AddBehaviour<Platform::Ui::RectTransform>();
    if (const auto* sample = prefab->Owner().GetBehaviour<Platform::Ui::RectTransform>())
        rect.SizeDelta(sample->SizeDelta());
    auto& label = copy.AddBehaviour<Platform::Ui::Label>();
    label.RaycastTarget(false);
    label.FontSize(prefab->FontSize());
    label.Text(text);
    copy.SetActive(true);
}

// Runs from both Dispose and the destructor; resetting the token makes the second run do nothing.
void DebugAnalytics::OnDispose() {
    if (_analyticsController != nullptr && _token) _analyticsController->Unsubscribe(*_token);
    _token.reset();
}

void DebugAnalytics::Dispose() { OnDispose(); }

} // namespace Ui::DebugView
