#pragma once

#include "platform/engine/BehaviourCache.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Platform::Ui {

enum class EAxis : int { Horizontal = 0, Vertical = 1 };

// A behaviour told when the rectangle of its object changed size.
class IRectDimensionsListener {
public:
    virtual void OnRectTransformDimensionsChange() = 0;

protected:
    ~IRectDimensionsListener() = default;
};

// The rectangle of an interface object inside its parent's rectangle: anchors (fractions of the
// parent), a pivot (a fraction of itself), the pivot's offset from the anchors and the size beyond
// the anchors' span. It places its scene object: the object's local x and y follow the rectangle,
// and a local position set on the object directly moves the anchored position with it.
class RectTransform final : public Engine::ABehaviour, private Engine::ISceneObjectWatcher {
public:
    RectTransform() = default;
    ~RectTransform() override;
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    const Vector2& AnchorMin() const { return _anchorMin; }
    void AnchorMin(const Vector2& value);
    const Vector2& AnchorMax() const { return _anchorMax; }
    void AnchorMax(const Vector2& value);
    const Vector2& Pivot() const { return _pivot; }
    void Pivot(const Vector2& value);
    Vector2 AnchoredPosition() const;
    void AnchoredPosition(const Vector2& value);
    const Vector2& SizeDelta() const { return _sizeDelta; }
    void SizeDelta(const Vector2& value);

    // The rectangle in its own space, the pivot at the origin.
    Rect GetRect() const;
    Vector2 Size() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // Sets the size along an axis by the size delta, leaving the anchors as they are.
    void SetSizeWithCurrentAnchors(EAxis axis, float size);

    // The rectangle of the parent object; nullptr when it has none.
    RectTransform* ParentRect() const;

    std::size_t GetSiblingIndex() const { return Owner().SiblingIndex(); }
    void SetSiblingIndex(std::size_t index) { Owner().SetSiblingIndex(index); }
    void SetAsLastSibling() { Owner().SetAsLastSibling(); }

    // Re-places this rectangle and those below it after something they depend on changed.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnSceneObjectChanged(Engine::SceneObject& object) override;
    void Attach() const;
    Vector2 AnchorReference() const;
    void Place();
    void Changed();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    mutable bool _attached = false;
    mutable const Engine::SceneObject* _parentSeen = nullptr;
    Vector2 _written;
    Vector2 _lastSize{-1.0f, -1.0f};
    bool _placing = false;
    // Placed by a change that ran to its end (through its listeners and children).
    bool _settled = false;
    const RectTransform* _placedIn = nullptr;
    // The parent's rectangle and the children's, found without a cast on every move (a moved
    // rectangle asks its ancestors' sizes and places its children, every frame for the world
    // canvas's icons).
    mutable Engine::FirstBehaviourCache<RectTransform> _parentRect;
    std::vector<Engine::FirstBehaviourCache<RectTransform>> _childRects;
};

class IUiCamera;

// Geometry between screen pixels and rectangles.
namespace RectTransformUtility {

// The point of the rectangle's plane under a screen point, in the rectangle's local space; false
// when the plane is edge-on to the camera. camera is nullptr for an overlay canvas.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const IUiCamera* camera,
                                        Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const IUiCamera* camera);
Vector2 WorldToScreenPoint(const IUiCamera* camera, const Vector3& world);

} // namespace RectTransformUtility

} // namespace Platform::Ui
