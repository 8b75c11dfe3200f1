/*
 * Shows the collected log in a panel with one button to toggle it and one to clear it. The
 * templates registered at the end build the view; the first BuildHierarchy subscribes its buttons,
 * and Tick copies the log's text to the label when it has changed.
 */
#include "debug/views/DebugLogPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "debug/views/TouchLogPanel.h"
#include "debug/views/UiLog.h"
#include "platform/engine/AssetSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/testhelpers/TestHelperPanel.h"

#include <string>
#include <tuple>

namespace Ui::DebugView {

// The click handlers capture this, so they are disposed of before the panel goes.
DebugLogPanel::~DebugLogPanel() { _disposable.Dispose(); }

DuderoEntity* DebugLogPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (!_initialized) Initialize();
    return APanelBuilder::BuildHierarchy(context, parent);
}

void DebugLogPanel::Initialize() {
    // Set once and for all, so building the hierarchy again does not subscribe the buttons twice.
    _initialized = true;
    auto* view = GetView<DebugLogPanelView>();
    if (view == nullptr) return;
    using Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable;
    if (Platform::Ui::Button* button = view->OpenButton.Get())
        OnClickSubscribeDisposable(*button, [this] { Open(); }).AddTo(_disposable);
    if (Platform::Ui::Button* button = view->ClearButton.Get())
        OnClickSubscribeDisposable(*button, [this] { Clear(); }).AddTo(_disposable);
}

// Toggles: a second click hides the container again.
void DebugLogPanel::Open() {
    _visible = !_visible;
    OnChangeVisible(_visible);
}

void DebugLogPanel::OnChangeVisible(bool visible) {
    auto* view = GetView<DebugLogPanelView>();
    if (Platform::Engine::SceneObject* container = view != nullptr ? view->Container.Get() : nullptr)
        container->SetActive(visible);
}

void DebugLogPanel::Clear() { _log.Clear(); }

// Runs whether or not the container is shown, so the text is current when it opens.
void DebugLogPanel::Tick() {
    auto [changed, text] = _log.GetBuilderIfUpdate();
    if (!changed) return;
    auto* view = GetView<DebugLogPanelView>();
    if (Platform::Ui::Label* label = view != nullptr ? view->Text.Get() : nullptr) label->Text(*text);
}

void BuildDebugLogPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::RefTo;
    using TestHelpers::PlaceTopLeft;
    // Anchors at opposite corners with no extra size stretch the panel over its whole parent.
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({1.0f, 1.0f});
    rect.SizeDelta({0.0f, 0.0f});
    // The view must exist before the loop, which fills its button references through pointers to
    // its members.
    auto& view = object.AddBehaviour<DebugLogPanelView>(tweens, scheduler);
    for (const auto& [name, position, button] :
         {std::tuple{"OpenButton", Platform::Vector2{0.0f, -380.0f}, &view.OpenButton},
          std::tuple{"ClearButton", Platform::Vector2{0.0f, -470.0f}, &view.ClearButton}}) {
        // Buttons are 120 by 80: tops at -380 and -470 leave a gap of 10 between them, and the
        // container at x 130 starts 10 to their right.
        Platform::Engine::SceneObject& place = PlaceTopLeft(object, name, position, {120.0f, 80.0f});
        place.AddBehaviour<Platform::Ui::Image>();
        *button = RefTo(place.AddBehaviour<Platform::Ui::Button>());
    }
    Platform::Engine::SceneObject& container = PlaceTopLeft(object, "Container", {130.0f, -380.0f}, {900.0f, 600.0f});
    view.Container = container.GetRef();
    auto& text = PlaceTopLeft(container, "Text", {0.0f, 0.0f}, {900.0f, 600.0f}).AddBehaviour<Platform::Ui::Label>();
    // The label takes no pointer hits, so it does not block what lies beneath it.
    text.RaycastTarget(false);
    view.Text = RefTo(text);
    container.SetActive(false);
}

void RegisterDebugViewPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                             Platform::Tasks::MainThreadScheduler& scheduler) {
    // Both templates capture the tween manager and scheduler by reference, so these must outlive
    // any object built from them.
    assets.RegisterTemplate(std::string(DebugLogPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildDebugLogPanelView(object, tweens, scheduler);
                            });
    assets.RegisterTemplate(std::string(TouchLogPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildTouchLogPanelView(object, tweens, scheduler);
                            });
}

} // namespace Ui::DebugView
