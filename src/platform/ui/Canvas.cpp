#include "platform/ui/Canvas.h"

#include "platform/core/Exception.h"
#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCamera.h"

#include <cmath>
#include <string>

namespace Platform::Ui {

namespace {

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
    if (_overrideSorting) return _sortingOrder;
    return RootCanvas()._sortingOrder;
}

float Canvas::ScaleFactor() const { return RootCanvas()._scaleFactor; }

void Canvas::ScaleFactor(float value) {
    if (!(value > 0.0f) || !std::isfinite(value)) {
        throw Exception("[Canvas] A scale factor of " + std::to_string(value) + " on \"" + Owner().Name() + "\"");
    }
    _scaleFactor = value;
}

const IUiCamera* Canvas::WorldCamera() const { return RootCanvas()._camera; }

const IUiCamera* Canvas::EventCamera() const {
    return RenderMode() == ERenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
}

void Canvas::Refresh(const Behaviours::IInput& screen) {
    const float width = static_cast<float>(screen.ScreenWidth());
    const float height = static_cast<float>(screen.ScreenHeight());
    _pixelRect = {0.0f, 0.0f, width, height};
    if (!IsRootCanvas()) return;
    auto* rect = Owner().GetBehaviour<RectTransform>();
    if (rect == nullptr) rect = &Owner().AddBehaviour<RectTransform>();
    auto& object = Owner();
    const IUiCamera* camera = EventCamera();
    if (camera == nullptr) {
        object.LocalRotation(Quaternion::Identity());
        object.LocalScale({_scaleFactor, _scaleFactor, _scaleFactor});
        object.LocalPosition({width / 2.0f, height / 2.0f, 0.0f});
    } else {
        // The plane that fills the camera's view at the plane distance.
        const Vector3 centre = camera->ScreenToWorldPoint({width / 2.0f, height / 2.0f, _planeDistance});
        const Vector3 right = camera->ScreenToWorldPoint({width / 2.0f + 1.0f, height / 2.0f, _planeDistance});
        const float perPixel = (right - centre).Magnitude() * _scaleFactor;
        object.LocalRotation(camera->Rotation());
        object.LocalScale({perPixel, perPixel, perPixel});
        object.LocalPosition(centre);
    }
    const Vector2 size{width / _scaleFactor, height / _scaleFactor};
    if (!(rect->AnchorMin() == Vector2{}) || !(rect->AnchorMax() == Vector2{})) {
        rect->AnchorMin({});
        rect->AnchorMax({});
    }
    if (!(rect->Pivot() == Vector2{0.5f, 0.5f})) rect->Pivot({0.5f, 0.5f});
    if (!(rect->SizeDelta() == size)) rect->SizeDelta(size);
}

GroupState EffectiveGroupState(const Engine::SceneObject& object) {
    GroupState state;
    for (const auto* current = &object; current != nullptr; current = current->Parent()) {
        bool stop = false;
        for (auto* group : current->GetBehaviours<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->Interactable();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) break;
    }
    return state;
}

} // namespace Platform::Ui
