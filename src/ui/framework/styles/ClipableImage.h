#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Ui::Styles {

class ClipableSource;

// The frame of a clipped picture: its child source draws the part of the picture under it, as if
// the picture were stretched over this object's whole rectangle.
class ClipableImage final : public Platform::Engine::ABehaviour, public Platform::Ui::IRectDimensionsListener {
public:
    // The source's last drawn rectangle.
    Platform::Rect PixelAdjustedRect;
    // The source's last texture window: minimum u, minimum v, maximum u, maximum v in x, y, width, height.
    Platform::Rect Clip;
    // This object's anchored position and size at its last size change.
    Platform::Rect ClipFrame;

    // The stored source or, when none, the first on this object or below, then stored.
    ClipableSource* Source();
    // Likewise the first rectangle on this object or below.
    Platform::Ui::RectTransform* SourceRect();
    Platform::Ui::RectTransform& RectTransform() const;

    void OnRectTransformDimensionsChange() override;

    // The editor's set-up when the component is added: a "Source" child pinned to the top-left
    // corner at this object's size, taking over the sprite and colour of an image here.
    void Reset();

private:
    friend class ClipableSource;

    Platform::Engine::Ref<ClipableSource> _source;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _sourceRect;
};

// The picture inside a clipped frame; draws one quad with the uv window of its place in the frame.
class ClipableSource final : public Platform::Ui::AGraphic {
public:
    const Platform::Ui::SpriteRef& GetSprite() const { return _sprite; }
    void SetSprite(Platform::Ui::SpriteRef sprite);

    // Links the frame and pins the anchors.
    void Set(ClipableImage& image);
    // Minimum anchor, maximum anchor and pivot at (0, 1), the frame's top-left corner.
    void BlockAnchors();
    Platform::Ui::RectTransform& RectTransform();

    void OnRectTransformDimensionsChange() override;

protected:
    void PopulateMesh(Platform::Ui::VertexHelper& mesh) override;

private:
    Platform::Engine::Ref<ClipableImage> _image;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _rectTransform;
    Platform::Ui::SpriteRef _sprite;
};

} // namespace Ui::Styles
