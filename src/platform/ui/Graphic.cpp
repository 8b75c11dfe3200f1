/*
 * Caches a drawable's mesh behind a dirty flag: changes only mark it, and the next read
 * repopulates the vertices, lets the object's mesh modifiers alter them and clears the flag.
 * Subclasses supply the vertices and can use the quad helper, which bakes the current colour into
 * them, so a colour change needs a rebuild too.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"

namespace Platform::Ui {

void AGraphic::SetColor(const Color& value) {
    if (_color == value) return;
    _color = value;
    SetVerticesDirty();
}

RectTransform& AGraphic::GetRectTransform() const {
    if (auto* rect = Owner().GetBehaviour<RectTransform>()) return *rect;
    return Owner().AddBehaviour<RectTransform>();
}

Canvas* AGraphic::GetCanvas() const {
    for (auto* object = &Owner(); object != nullptr; object = object->Parent()) {
        // A disabled canvas is passed over, and the search goes on to one further up.
        if (auto* canvas = object->GetBehaviour<Canvas>(); canvas != nullptr && canvas->Enabled()) return canvas;
    }
    return nullptr;
}

bool AGraphic::IsDrawn() const { return IsActiveAndEnabled() && GetCanvas() != nullptr; }

bool AGraphic::Raycast(const Vector2& screenPoint, const IUiCamera* camera) const {
    return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint, camera);
}

const VertexHelper& AGraphic::Mesh() {
    if (!_dirty) return _mesh;
    _mesh.Clear();
    PopulateMesh(_mesh);
    for (auto* effect : Owner().GetBehaviours<IMeshModifier>()) {
        // A modifier that is not a behaviour has no enabled state, so it runs on each rebuild.
        auto* behaviour = dynamic_cast<Engine::ABehaviour*>(effect);
        if (behaviour == nullptr || behaviour->Enabled()) effect->ModifyMesh(_mesh);
    }
    _dirty = false;
    return _mesh;
}

void AGraphic::AddQuad(VertexHelper& mesh, const Rect& area, const Rect& uv) const {
    UiVertex vertex;
    vertex.color = ToColor32(_color);
    std::array<UiVertex, 4> quad{vertex, vertex, vertex, vertex};
    // Corners go bottom left, top left, top right, bottom right, each paired with the same corner
    // of uv.
    quad[0].position = {area.XMin(), area.YMin(), 0.0f};
    quad[0].uv[0] = {uv.XMin(), uv.YMin(), 0.0f, 0.0f};
    quad[1].position = {area.XMin(), area.YMax(), 0.0f};
    quad[1].uv[0] = {uv.XMin(), uv.YMax(), 0.0f, 0.0f};
    quad[2].position = {area.XMax(), area.YMax(), 0.0f};
    quad[2].uv[0] = {uv.XMax(), uv.YMax(), 0.0f, 0.0f};
    quad[3].position = {area.XMax(), area.YMin(), 0.0f};
    quad[3].uv[0] = {uv.XMax(), uv.YMin(), 0.0f, 0.0f};
    mesh.AddUIVertexQuad(quad);
}

} // namespace Platform::Ui
