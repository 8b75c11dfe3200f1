#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Rect.h"

#include <cstdint>

namespace Behaviours {
class IInput;
}

namespace Platform::Ui {

class IUiCamera;
class RectTransform;

enum class ERenderMode : std::int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

// Where interface graphics are drawn. A root canvas covers the screen: its rectangle is the
// screen's size over the scale factor, in the screen's plane (overlay) or in a plane at a distance
// in front of its camera. A nested canvas only groups drawing under its root; it may sort on its own.
class Canvas final : public Engine::ABehaviour {
public:
    ERenderMode RenderMode() const;
    void RenderMode(ERenderMode value) { _renderMode = value; }
    // Canvases with a higher order are drawn later, above the others.
    std::int32_t SortingOrder() const;
    void SortingOrder(std::int32_t value) { _sortingOrder = value; }
    bool OverrideSorting() const { return _overrideSorting; }
    void OverrideSorting(bool value) { _overrideSorting = value; }
    float ScaleFactor() const;
    // Positive and finite; anything else is refused.
    void ScaleFactor(float value);
    // The camera of a camera canvas; nullptr draws it as an overlay. Not owned.
    const IUiCamera* WorldCamera() const;
    void WorldCamera(const IUiCamera* camera) { _camera = camera; }
    float PlaneDistance() const { return _planeDistance; }
    void PlaneDistance(float value) { _planeDistance = value; }

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // The camera to read screen points through: none for an overlay.
    const IUiCamera* EventCamera() const;
    // The screen pixels it covers.
    Rect PixelRect() const { return _pixelRect; }

    // Fits a root canvas to the screen; the interface system calls it every frame.
    void Refresh(const Behaviours::IInput& screen);

private:
    friend class UiSystem;

    // Refresh for a canvas known to be a root: no walk up the hierarchy.
    void RefreshAsRoot(const Behaviours::IInput& screen);

    RectTransform* _rect = nullptr; // its object's, once found; behaviours stay until the object goes
    ERenderMode _renderMode = ERenderMode::ScreenSpaceOverlay;
    std::int32_t _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
    const IUiCamera* _camera = nullptr;
    float _planeDistance = 100.0f;
    Rect _pixelRect;
};

// Fades and locks everything under it. The effective values combine every group from the object
// up to the first that ignores its parents.
class CanvasGroup final : public Engine::ABehaviour {
public:
    float Alpha() const { return _alpha; }
    void Alpha(float value) { _alpha = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    bool Interactable() const { return _interactable; }
    void Interactable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void BlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void IgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// What the groups above an object allow; disabled groups count for nothing.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState EffectiveGroupState(const Engine::SceneObject& object);

} // namespace Platform::Ui
