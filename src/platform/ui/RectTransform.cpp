#include "platform/ui/RectTransform.h"

#include "platform/engine/WorldPose.h"
#include "platform/ui/UiCamera.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace Platform::Ui {

namespace {

Vector2 Lerp(const Vector2& a, const Vector2& b, const Vector2& t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

Vector2 Xy(const Vector3& v) { return {v.x, v.y}; }

// Equal to the bit, so that a signed zero is kept as it was given.
bool SameBits(const Vector2& a, const Vector2& b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}

} // namespace

RectTransform::~RectTransform() = default;

void RectTransform::OnDestroy() {
    if (_attached) Owner().RemoveWatcher(*this);
    _attached = false;
}

void RectTransform::OnEnable() {
    if (!_attached) Changed();
}

void RectTransform::Attach() const {
    if (_attached) return;
    auto& self = const_cast<RectTransform&>(*this);
    Owner().AddWatcher(self);
    _attached = true;
    _parentSeen = Owner().Parent();
}

RectTransform* RectTransform::ParentRect() const { return _parentRect.Of(Owner().Parent()); }

Vector2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent != nullptr ? parent->Size() : Vector2{};
    return {parentSize.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
            parentSize.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin(), 0.0f}, Vector3{r.XMin(), r.YMax(), 0.0f}, Vector3{r.XMax(), r.YMax(), 0.0f},
            Vector3{r.XMax(), r.YMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const auto pose = Engine::PoseOf(Owner());
    for (auto& corner : corners) corner = pose.TransformPoint(corner);
    return corners;
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) return {};
    const Rect p = parent->GetRect();
    const Vector2 anchor = Lerp(_anchorMin, _anchorMax, _pivot);
    return {p.x + p.width * anchor.x, p.y + p.height * anchor.y};
}

Vector2 RectTransform::AnchoredPosition() const {
    Attach();
    const Vector2 local = Xy(Owner().LocalPosition());
    // Someone moved the object itself: the anchored position follows.
    if (!(local == _written)) return local - AnchorReference();
    return _anchoredPosition;
}

void RectTransform::OnSceneObjectChanged(Engine::SceneObject& object) {
    if (_placing || &object != &Owner()) return;
    if (object.Parent() != _parentSeen) {
        // A new parent: the rectangle keeps its own values and finds its place in the new parent.
        _parentSeen = object.Parent();
        Changed();
        return;
    }
    const Vector2 local = Xy(object.LocalPosition());
    if (!(local == _written)) {
        _anchoredPosition = local - AnchorReference();
        _written = local;
    }
}

void RectTransform::Place() {
    const Vector2 local = AnchorReference() + _anchoredPosition;
    _written = local;
    const Vector3& current = Owner().LocalPosition();
    if (current.x == local.x && current.y == local.y) return;
    _placing = true;
    Owner().LocalPosition({local.x, local.y, current.z});
    _placing = false;
}

void RectTransform::Changed() {
    Attach();
    _settled = false;
    _placedIn = ParentRect();
    Place();
    const Vector2 size = Size();
    if (!(size == _lastSize)) {
        _lastSize = size;
        // Without a list: a rectangle resized every frame (a number's background) allocates nothing.
        Owner().ForEachBehaviour<IRectDimensionsListener>(
            [](IRectDimensionsListener& listener) { listener.OnRectTransformDimensionsChange(); });
    }
    // Children hang from this rectangle's corners, so they move with any change of it.
    auto& owner = Owner();
    // By index: a child's listener may add or move children.
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        if (_childRects.size() <= i) _childRects.resize(owner.ChildCount());
        if (auto* child = _childRects[i].Of(&owner.Child(i))) child->Changed();
    }
    _settled = true;
}

void RectTransform::Refresh() { Changed(); }

void RectTransform::AnchorMin(const Vector2& value) {
    _anchoredPosition = AnchoredPosition();
    _anchorMin = value;
    Changed();
}

void RectTransform::AnchorMax(const Vector2& value) {
    _anchoredPosition = AnchoredPosition();
    _anchorMax = value;
    Changed();
}

void RectTransform::Pivot(const Vector2& value) {
    _anchoredPosition = AnchoredPosition();
    _pivot = value;
    Changed();
}

void RectTransform::AnchoredPosition(const Vector2& value) {
    Attach();
    // Every frame the world canvas sets its icons where they already are: a rectangle placed by
    // its last change, in the same parent's rectangle, not moved since and given the same position
    // would be placed the same way, and so would its children (a change of the parent's rectangle
    // places its children itself).
    if (_settled && SameBits(value, _anchoredPosition) && Xy(Owner().LocalPosition()) == _written &&
        Owner().Parent() == _parentSeen && ParentRect() == _placedIn)
        return;
    _anchoredPosition = value;
    Changed();
}

void RectTransform::SizeDelta(const Vector2& value) {
    _anchoredPosition = AnchoredPosition();
    _sizeDelta = value;
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(EAxis axis, float size) {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent != nullptr ? parent->Size() : Vector2{};
    Vector2 delta = _sizeDelta;
    if (axis == EAxis::Horizontal) {
        delta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    } else {
        delta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    }
    SizeDelta(delta);
}

namespace RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const IUiCamera* camera,
                                        Vector2& localPoint) {
    const auto pose = Engine::PoseOf(rect.Owner());
    if (camera == nullptr) {
        // An overlay canvas lies in the screen's plane, one unit a pixel.
        const Vector3 local = pose.InverseTransformPoint({screenPoint.x, screenPoint.y, pose.position.z});
        localPoint = {local.x, local.y};
        return true;
    }
    const Vector3 origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    const Vector3 far = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1.0f});
    const Vector3 direction = far - origin;
    const Vector3 normal = pose.rotation * Vector3{0.0f, 0.0f, -1.0f};
    const float facing = Vector3::Dot(direction, normal);
    if (std::fabs(facing) < 1e-6f) return false;
    const float distance = Vector3::Dot(pose.position - origin, normal) / facing;
    const Vector3 hit = origin + direction * distance;
    const Vector3 local = pose.InverseTransformPoint(hit);
    localPoint = {local.x, local.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const IUiCamera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.GetRect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 WorldToScreenPoint(const IUiCamera* camera, const Vector3& world) {
    if (camera == nullptr) return {world.x, world.y};
    return camera->WorldToScreenPoint(world);
}

} // namespace RectTransformUtility

} // namespace Platform::Ui
