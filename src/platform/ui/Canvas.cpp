/*
 * Lays out root canvases to cover the screen or a camera's view, and works out which settings
 * apply to a canvas or an object from what lies above it. Refresh gives every canvas the screen's
 * pixel rectangle, but only a root has its transform and size set. Render mode, scale factor and
 * camera are read from the root, found by walking up the parents at each call. EffectiveGroupState
 * makes a similar walk for the canvas groups over an object.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Exception.h"
#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCamera.h"

#include <cmath>
#include <string>

namespace Platform::Ui {

namespace {

// The search starts above the canvas, so it never finds itself. Disabled canvases are passed over:
// a canvas whose ancestors' canvases are all disabled counts as a root.
Canvas* ParentCanvas(const Canvas& canvas) {
    auto* parent = canvas.Owner().Parent();
    for (auto* object = parent; object != nullptr; object = object->Parent()) {
        if (auto* found = object->GetBehaviour<Canvas>(); found != nullptr && found->Enabled()) return found;
    }
    return nullptr;
}

} // namespace

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas& Canvas::RootCanvas() {
    // Climbs from canvas to canvas until none is above. Nothing is cached, so a changed parent or
    // a disabled canvas takes effect at the next call.
    Canvas* root = this;
    while (Canvas* parent = ParentCanvas(*root)) root = parent;
    return *root;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* parent = ParentCanvas(*root)) root = parent;
    return *root;
}

ERenderMode Canvas::RenderMode() const { return RootCanvas()._renderMode; }

std::int32_t Canvas::SortingOrder() const {
    // A nested canvas has an order of its own only with the override set.
    if (_overrideSorting) return _sortingOrder;
    return RootCanvas()._sortingOrder;
}

float Canvas::ScaleFactor() const { return RootCanvas()._scaleFactor; }

void Canvas::ScaleFactor(float value) {
    // Written as a negated comparison so that NaN fails too. Zero must be refused because
    // RefreshAsRoot divides by the factor.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        throw Exception("[Canvas] A scale factor of " + std::to_string(value) + " on \"" + Owner().Name() + "\"");
    }
    _scaleFactor = value;
}

const IUiCamera* Canvas::WorldCamera() const { return RootCanvas()._camera; }

const IUiCamera* Canvas::EventCamera() const {
    // Null in the other render modes, even when a camera is set.
    return RenderMode() == ERenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
}

void Canvas::Refresh(const Behaviours::IInput& screen) {
    if (IsRootCanvas()) {
        RefreshAsRoot(screen);
        return;
    }
    _pixelRect = {0.0f, 0.0f, static_cast<float>(screen.ScreenWidth()), static_cast<float>(screen.ScreenHeight())};
}

void Canvas::RefreshAsRoot(const Behaviours::IInput& screen) {
    const float width = static_cast<float>(screen.ScreenWidth());
    const float height = static_cast<float>(screen.ScreenHeight());
    _pixelRect = {0.0f, 0.0f, width, height};
    // Looked up once and then kept; a root without a RectTransform is given one.
    if (_rect == nullptr) _rect = Owner().GetBehaviour<RectTransform>();
    if (_rect == nullptr) _rect = &Owner().AddBehaviour<RectTransform>();
    RectTransform* rect = _rect;
    auto& object = Owner();
    // A root canvas's own settings are the ones that count.
    const IUiCamera* camera = _renderMode == ERenderMode::ScreenSpaceCamera ? _camera : nullptr;
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale{_scaleFactor, _scaleFactor, _scaleFactor};
    // Without a camera, world units are pixels and the canvas sits at the middle of the screen:
    // 960, 540 for 1920 by 1080.
    Vector3 position{width / 2.0f, height / 2.0f, 0.0f};
    if (camera != nullptr) {
        // The plane that fills the camera's view at the plane distance.
        const Vector3 centre = camera->ScreenToWorldPoint({width / 2.0f, height / 2.0f, _planeDistance});
        // The point one pixel to the right shows how large a pixel is in the world at the plane
        // distance. If the two are 0.01 apart and the scale factor is 2, the scale becomes 0.02.
        const Vector3 right = camera->ScreenToWorldPoint({width / 2.0f + 1.0f, height / 2.0f, _planeDistance});
        const float perPixel = (right - centre).Magnitude() * _scaleFactor;
        rotation = camera->Rotation();
        scale = {perPixel, perPixel, perPixel};
        position = centre;
    }
    // Set only on a change: each set tells every object below the canvas.
    if (!(object.LocalRotation() == rotation)) object.LocalRotation(rotation);
    if (!(object.LocalScale() == scale)) object.LocalScale(scale);
    if (!(object.LocalPosition() == position)) object.LocalPosition(position);
    // The size is in canvas units, which the scale turns back into pixels: 1920 pixels at a factor
    // of 2 are 960 units.
    const Vector2 size{width / _scaleFactor, height / _scaleFactor};
    if (!(rect->AnchorMin() == Vector2{}) || !(rect->AnchorMax() == Vector2{})) {
        rect->AnchorMin({});
        rect->AnchorMax({});
    }
    // The pivot has to be the centre because the position set above is the centre of the screen or
    // view.
    if (!(rect->Pivot() == Vector2{0.5f, 0.5f})) rect->Pivot({0.5f, 0.5f});
    if (!(rect->SizeDelta() == size)) rect->SizeDelta(size);
}

// Starts at the object itself, so its own groups count. Alphas multiply, 0.5 below 0.8 giving 0.4,
// and one group that refuses interaction or raycasts is enough to turn them off.
GroupState EffectiveGroupState(const Engine::SceneObject& object) {
    GroupState state;
    for (const auto* current = &object; current != nullptr; current = current->Parent()) {
        bool stop = false;
        for (auto* group : current->GetBehaviours<CanvasGroup>()) {
            // A disabled group has no effect at all, not even through its wish to ignore the
            // parents.
            if (!group->Enabled()) continue;
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->Interactable();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
            stop = stop || group->IgnoreParentGroups();
        }
        // Tested only after all groups on this object are taken in, so ignoring parents cuts off
        // the objects above but not the groups beside it.
        if (stop) break;
    }
    return state;
}

} // namespace Platform::Ui
