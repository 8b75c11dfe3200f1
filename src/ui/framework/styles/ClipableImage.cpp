/*
 * Shows part of a picture through a child rectangle. The frame stands for the whole picture, and
 * the child turns its own place in the frame into a texture window when its mesh is built. Frame
 * and child find each other through stored references that are looked up again when empty, and a
 * size change on either marks the child's mesh for rebuilding.
 */
#include "ui/framework/styles/ClipableImage.h"

#include "platform/math/Color.h"

namespace Ui::Styles {

using Platform::Rect;
using Platform::Vector2;
using Platform::Ui::RectTransform;

ClipableSource* ClipableImage::Source() {
    if (auto* source = _source.Get()) return source;
    if (auto* found = Owner().GetBehaviourInChildren<ClipableSource>(true)) {
        _source = found->Owner().GetBehaviourRefTo(*found);
        return found;
    }
    return nullptr;
}

Platform::Ui::RectTransform* ClipableImage::SourceRect() {
    if (auto* rect = _sourceRect.Get()) return rect;
    if (auto* found = Owner().GetBehaviourInChildren<Platform::Ui::RectTransform>(true)) {
        _sourceRect = found->Owner().GetBehaviourRefTo(*found);
        return found;
    }
    return nullptr;
}

RectTransform& ClipableImage::RectTransform() const {
    // A missing rectangle is added on the spot, so callers get a reference and need no null check.
    if (auto* rect = Owner().GetBehaviour<Platform::Ui::RectTransform>()) return *rect;
    return Owner().AddBehaviour<Platform::Ui::RectTransform>();
}

void ClipableImage::OnRectTransformDimensionsChange() {
    const auto& rect = RectTransform();
    const auto position = rect.AnchoredPosition();
    const auto size = rect.Size();
    ClipFrame = {position.x, position.y, size.x, size.y};
    // The child's texture window is measured against this frame's size, so it must be rebuilt even
    // if the child itself has not changed.
    if (auto* source = Source()) source->SetVerticesDirty();
}

void ClipableImage::Reset() {
    auto& child = Owner().CreateChild("Source");
    auto& childRect = child.AddBehaviour<Platform::Ui::RectTransform>();
    auto& source = child.AddBehaviour<ClipableSource>();
    _source = child.GetBehaviourRefTo(source);
    _sourceRect = child.GetBehaviourRefTo(childRect);
    // Pins the anchors before position and size are set: with both anchors on one point, the size
    // delta is the full size and the position counts from the frame's top-left corner.
    source.Set(*this);
    childRect.AnchoredPosition({0.0f, 0.0f});
    childRect.SizeDelta(RectTransform().Size());
    if (auto* image = Owner().GetBehaviour<Platform::Ui::Image>()) {
        source.SetSprite(image->GetSprite());
        source.SetColor(image->GetColor());
        // A behaviour can't be taken off its object here, so the old image stops drawing instead.
        image->SetSprite(nullptr);
        image->Enabled(false);
    }
}

void ClipableSource::SetSprite(Platform::Ui::SpriteRef sprite) {
    _sprite = std::move(sprite);
    SetVerticesDirty();
}

void ClipableSource::Set(ClipableImage& image) {
    _image = image.Owner().GetBehaviourRefTo(image);
    BlockAnchors();
}

void ClipableSource::BlockAnchors() {
    auto& rect = RectTransform();
    rect.AnchorMin({0.0f, 1.0f});
    rect.AnchorMax({0.0f, 1.0f});
    rect.Pivot({0.0f, 1.0f});
}

RectTransform& ClipableSource::RectTransform() {
    if (auto* rect = _rectTransform.Get()) return *rect;
    auto& rect = GetRectTransform();
    _rectTransform = Owner().GetBehaviourRefTo(rect);
    return rect;
}

// Mesh, layout and material all follow the size; the headless toolkit only keeps the mesh.
void ClipableSource::OnRectTransformDimensionsChange() { SetVerticesDirty(); }

void ClipableSource::PopulateMesh(Platform::Ui::VertexHelper& mesh) {
    mesh.Clear();
    // A source that was never linked tries a frame on its own object; without one the mesh stays
    // empty, having been cleared above.
    if (!_image) {
        if (auto* own = Owner().GetBehaviour<ClipableImage>()) _image = Owner().GetBehaviourRefTo(*own);
    }
    auto* image = _image.Get();
    if (image == nullptr) return;
    const auto parentSize = image->RectTransform().Size();
    // A frame without width or height has no window to show.
    if (parentSize.x == 0.0f || parentSize.y == 0.0f) return;
    auto& rect = RectTransform();
    const auto size = rect.Size();
    const auto position = rect.AnchoredPosition();
    // Position runs from the frame's top-left corner with y going down as negative, while v runs
    // up from the bottom. In a 200 by 100 frame, a 50 by 20 source at (10, -30) gets u from 0.05
    // to 0.3 and v from 0.5 to 0.7.
    const float uMin = position.x / parentSize.x;
    const float vMin = 1.0f - (size.y - position.y) / parentSize.y;
    const float uMax = (position.x + size.x) / parentSize.x;
    const float vMax = position.y / parentSize.y + 1.0f;
    const Rect drawn = rect.GetRect();
    image->Clip = {uMin, vMin, uMax, vMax};
    image->PixelAdjustedRect = drawn;
    // The quad takes the window as origin and extent, unlike Clip, which stores both corners.
    AddQuad(mesh, drawn, Rect{uMin, vMin, uMax - uMin, vMax - vMin});
}

} // namespace Ui::Styles
