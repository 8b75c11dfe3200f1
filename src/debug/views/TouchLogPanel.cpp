/*
 * Draws markers at the current touch positions while the panel is shown. Showing and hiding set
 * the presenter's flag, and Tick does its work only while that flag is true. Each tick rebuilds
 * the position list from one of two sources, hides both marker sets and then places the chosen
 * set, with list index matching marker index. The two buttons flip the source and the set, which
 * takes effect on the next tick. The template builder at the end creates the view and the markers
 * that Tick relies on.
 */
#include "debug/views/TouchLogPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "platform/engine/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/TemplateParts.h"
#include "ui/controls/TouchController.h"
#include "ui/testhelpers/TestHelperPanel.h"

#include <cstddef>
#include <string>
#include <tuple>

namespace Ui::DebugView {

TouchLogPanel::~TouchLogPanel() { _disposable.Dispose(); }

DuderoEntity* TouchLogPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (!_initialized) Initialize();
    return APanelBuilder::BuildHierarchy(context, parent);
}

void TouchLogPanel::Initialize() {
    // Marked done even when there is no view, so the clicks are subscribed at most once.
    _initialized = true;
    auto* view = GetView<TouchLogPanelView>();
    if (view == nullptr) return;
    using Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable;
    if (Platform::Ui::Button* button = view->ToggleInput.Get())
        OnClickSubscribeDisposable(*button, [this] { ToggleInput(); }).AddTo(_disposable);
    if (Platform::Ui::Button* button = view->TogglePoints.Get())
        OnClickSubscribeDisposable(*button, [this] { TogglePoints(); }).AddTo(_disposable);
}

void TouchLogPanel::OnShowBegin() {
    // The flag goes up before the base class starts its own show step, so whoever watches the
    // presenter hears of it first.
    _presenter.IsActive.Value(true);
    APanelBuilder::OnShowBegin();
}

void TouchLogPanel::OnHideBegin() {
    // From here on Tick returns at once, leaving the markers and the position list as the last
    // active tick set them.
    _presenter.IsActive.Value(false);
    APanelBuilder::OnHideBegin();
}

// Raw positions are in screen units, so each is scaled to the container before it is stored.
void TouchLogPanel::CollectRawTouches() {
    for (int i = 0; i < _input.TouchCount(); ++i)
        _touches.push_back(ConvertTouchCoordinate(_input.GetTouch(i).Position));
}

// Takes at most two touches, and stores the controller's positions as they are, without the
// scaling that raw touches get.
void TouchLogPanel::CollectCameraTouches() {
    const int count = _touchController.Count();
    if (count >= 1) _touches.push_back(_touchController.TouchA().Position);
    if (count >= 2) _touches.push_back(_touchController.TouchB().Position);
}

Platform::Vector2 TouchLogPanel::ConvertTouchCoordinate(const Platform::Vector2& position) const {
    auto* view = GetView<TouchLogPanelView>();
    Platform::Ui::RectTransform* container = view != nullptr ? view->Container.Get() : nullptr;
    // With no container there is nothing to scale to, so the position passes through unchanged.
    if (container == nullptr) return position;
    const Platform::Rect rect = container->GetRect();
    const int screenWidth = _input.ScreenWidth();
    const int screenHeight = _input.ScreenHeight();
    // A screen not yet sized (0 on an axis) places on 0 rather than dividing by it.
    const float x = screenWidth != 0 ? position.x * rect.width / static_cast<float>(screenWidth) : 0.0f;
    // With a container 1080 high and a screen 540 high, a touch at y 270 lands on 540.
    const float y = screenHeight != 0 ? position.y * rect.height / static_cast<float>(screenHeight) : 0.0f;
    return {x, y};
}

void TouchLogPanel::Tick() {
    if (!_presenter.IsActive.Value()) return;
    auto* view = GetView<TouchLogPanelView>();
    if (view == nullptr) return;
    // Cleared on each active tick, since the collectors only append.
    _touches.clear();
    // Both sets are hidden, not just the one in use, so that switching sets or lifting a finger
    // leaves no stale marker.
    for (const auto* markers : {&view->TouchCenterPoints, &view->TouchCornerPoints})
        for (const auto& marker : *markers)
            if (Platform::Ui::RectTransform* rect = marker.Get()) rect->Owner().SetActive(false);
    if (_useRaw)
        CollectRawTouches();
    else
        CollectCameraTouches();
    const auto& markers = _useCornerPoints ? view->TouchCornerPoints : view->TouchCenterPoints;
    // Stops at the shorter list: with 5 markers and 7 touches the last two go undrawn, and with 2
    // touches the other three markers stay hidden.
    for (std::size_t i = 0; i < markers.size() && i < _touches.size(); ++i) {
        Platform::Ui::RectTransform* marker = markers[i].Get();
        // A missing marker drops the touch of the same index; later touches keep their own
        // markers.
        if (marker == nullptr) continue;
        marker->Owner().SetActive(true);
        PlaceTouch(_touches[i], *marker);
    }
}

namespace TouchLogPanelTemplate {

// A top-left placed child, as the test-helper layouts place theirs, given by its rectangle.
Platform::Ui::RectTransform& PlaceRect(Platform::Engine::SceneObject& parent, const std::string& name,
                                       Platform::Vector2 size) {
    Platform::Ui::RectTransform& rect = Platform::Ui::TemplateParts::ChildRect(parent, name);
    // Both anchors sit at one point, so the size delta below is the child's full size.
    rect.AnchorMin({0.0f, 1.0f});
    rect.AnchorMax({0.0f, 1.0f});
    rect.Pivot({0.0f, 1.0f});
    rect.SizeDelta(size);
    return rect;
}

} // namespace TouchLogPanelTemplate

void BuildTouchLogPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::RefTo;
    using TestHelpers::PlaceTopLeft;
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    // Anchors on opposite corners with a zero size delta make the panel fill its parent.
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({1.0f, 1.0f});
    rect.SizeDelta({0.0f, 0.0f});
    auto& view = object.AddBehaviour<TouchLogPanelView>(tweens, scheduler);
    using TouchLogPanelTemplate::PlaceRect;
    Platform::Ui::RectTransform& containerRect = PlaceRect(object, "Container", {1920.0f, 1080.0f});
    view.Container = RefTo(containerRect);
    Platform::Engine::SceneObject& container = containerRect.Owner();
    const auto addMarkers = [&container](const char* prefix, Platform::Vector2 size, auto& markers) {
        // Creation order fixes which touch a marker shows: TouchCenterPoint0 takes the first
        // position, TouchCenterPoint4 the fifth.
        for (int i = 0; i < TouchLogMarkers; ++i) {
            Platform::Ui::RectTransform& marker = PlaceRect(container, prefix + std::to_string(i), size);
            marker.Owner().AddBehaviour<Platform::Ui::Image>().RaycastTarget(false);
            markers.push_back(RefTo(marker));
            // Starts hidden; Tick shows a marker once it has a touch for it.
            marker.Owner().SetActive(false);
        }
    };
    addMarkers("TouchCenterPoint", {40.0f, 40.0f}, view.TouchCenterPoints);
    addMarkers("TouchCornerPoint", {80.0f, 80.0f}, view.TouchCornerPoints);
    // Each entry carries a pointer to the view's own reference, so the loop can fill the right
    // field. The positions are 90 apart and the buttons 80 high, which leaves a gap of 10.
    for (const auto& [name, position, button] :
         {std::tuple{"ToggleInput", Platform::Vector2{0.0f, -200.0f}, &view.ToggleInput},
          std::tuple{"TogglePoints", Platform::Vector2{0.0f, -290.0f}, &view.TogglePoints}}) {
        Platform::Engine::SceneObject& place = PlaceTopLeft(object, name, position, {120.0f, 80.0f});
        place.AddBehaviour<Platform::Ui::Image>();
        *button = RefTo(place.AddBehaviour<Platform::Ui::Button>());
    }
}

} // namespace Ui::DebugView
