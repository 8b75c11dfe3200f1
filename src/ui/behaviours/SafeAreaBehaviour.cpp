#include "ui/behaviours/SafeAreaBehaviour.h"

#include <algorithm>

namespace Zelk {

namespace {

// The root-canvas look-up examines the object and then its parents, at most 20 in all.
constexpr int MaxCanvasLevels = 20;

Platform::Ui::RectTransform& OwnRect(Platform::Engine::SceneObject& object) {
    if (auto* rect = object.GetBehaviour<Platform::Ui::RectTransform>()) return *rect;
    return object.AddBehaviour<Platform::Ui::RectTransform>();
}

} // namespace

Platform::Ui::Canvas* FindRootCanvas(Platform::Engine::SceneObject& object) {
    auto* current = &object;
    for (int level = 0; current != nullptr && level < MaxCanvasLevels; ++level, current = current->Parent()) {
        if (auto* canvas = current->GetBehaviour<Platform::Ui::Canvas>()) return &canvas->RootCanvas();
    }
    return nullptr;
}

void SafeAreaBehaviour::Start() {
    Reset();
    if (auto* canvas = FindRootCanvas(Owner())) _canvas = canvas->Owner().GetBehaviourRefTo(*canvas);
    OnRectTransformDimensionsChange();
}

void SafeAreaBehaviour::Reset() {
    auto& rect = OwnRect(Owner());
    _safeAreaRect = Owner().GetBehaviourRefTo(rect);
}

void SafeAreaBehaviour::OnRectTransformDimensionsChange() {
    const auto area = GetSafeArea(_input);
    if (area == _lastSafeArea || !_canvas || !_safeAreaRect) return;
    const auto pixels = _canvas->PixelRect();
    // A canvas without size gives no anchors; the next change with one applies.
    if (pixels.width == 0.0f || pixels.height == 0.0f) return;
    _lastSafeArea = area;
    UpdateSizeToSafeArea();
}

void SafeAreaBehaviour::UpdateSizeToSafeArea() {
    const auto area = GetSafeArea(_input);
    const auto pixels = _canvas->PixelRect();
    auto& rect = *_safeAreaRect;
    rect.AnchorMin({area.x / pixels.width, area.y / pixels.height});
    rect.AnchorMax(
        {std::min((area.x + area.width) / pixels.width, MaxAnchorX), (area.y + area.height) / pixels.height});
    // Offsets: none, so the rectangle follows its anchors exactly.
    rect.AnchoredPosition({0.0f, 0.0f});
    rect.SizeDelta({0.0f, 0.0f});
}

} // namespace Zelk
