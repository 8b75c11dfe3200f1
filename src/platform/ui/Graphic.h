#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Mesh.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace Platform::Ui {

class Canvas;
class IUiCamera;

// Something drawn on a canvas: a colour, a mesh over its rectangle and whether the pointer can hit
// it. The mesh is rebuilt when read after a change, then passed through the object's mesh effects.
class AGraphic : public Engine::ABehaviour, public IRectDimensionsListener {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& value);
    bool RaycastTarget() const { return _raycastTarget; }
    void RaycastTarget(bool value) { _raycastTarget = value; }

    // The object's rectangle, added when missing.
    RectTransform& GetRectTransform() const;
    // The nearest enabled canvas above (or on) the object; nullptr when none.
    Canvas* GetCanvas() const;
    // Drawn at all: enabled, active in the hierarchy and under a canvas.
    bool IsDrawn() const;
    // Whether the screen point is on this graphic for the pointer.
    virtual bool Raycast(const Vector2& screenPoint, const IUiCamera* camera) const;

    // The mesh after the effects; rebuilt when dirty.
    const VertexHelper& Mesh();
    void SetVerticesDirty() { _dirty = true; }
    bool IsDirty() const { return _dirty; }
    // What the graphic would like to measure for layout; 0 unless it knows better.
    virtual Vector2 PreferredSize() const { return {}; }

    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

protected:
    virtual void PopulateMesh(VertexHelper& mesh) = 0;
    void OnEnable() override { SetVerticesDirty(); }

    // A quad over a local rectangle with the graphic's colour.
    void AddQuad(VertexHelper& mesh, const Rect& area, const Rect& uv) const;

private:
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = true;
    bool _dirty = true;
    VertexHelper _mesh;
};

} // namespace Platform::Ui
