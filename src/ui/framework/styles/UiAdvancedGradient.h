#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/Mesh.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Zelk {

// Colours a graphic's mesh with a multi-key gradient in one of four shapes, optionally re-cutting
// the mesh first so that every key falls on vertices, and blends it into the vertex colours.
class UiAdvancedGradient final : public Platform::Engine::ABehaviour, public Platform::Ui::IMeshModifier {
public:
    enum class Type : std::int32_t { Horizontal = 0, Vertical = 1, Radial = 2, Diamond = 3 };
    enum class Blend : std::int32_t { Override = 0, Add = 1, Multiply = 2 };

    static constexpr float MinOffset = -1.0f;
    static constexpr float MaxOffset = 1.0f;
    static constexpr float MinZoom = 0.1f;
    static constexpr float MaxZoom = 10.0f;
    // Stops closer than this along the axis collapse to the first.
    static constexpr float MinStopDistance = 2.0f;
    static constexpr int FanSegments = 64;

    // What a scene asset sets; offset and zoom pass the setters' clamps.
    struct SceneValues {
        Type gradientType = Type::Horizontal;
        Blend blendMode = Blend::Multiply;
        bool modifyVertices = true;
        float offset = 0.0f;
        float zoom = 1.0f;
        Platform::Tween::Gradient effectGradient = DefaultGradient();
    };

    UiAdvancedGradient() = default;
    explicit UiAdvancedGradient(const SceneValues& values) { Load(values); }
    void Load(const SceneValues& values);

    // Black at 0 to white at 1, opaque.
    static Platform::Tween::Gradient DefaultGradient();

    Type GradientType() const { return _gradientType; }
    void GradientType(Type value);
    Blend BlendMode() const { return _blendMode; }
    void BlendMode(Blend value);
    bool ModifyVertices() const { return _modifyVertices; }
    void ModifyVertices(bool value);
    float Offset() const { return _offset; }
    void Offset(float value);
    float Zoom() const { return _zoom; }
    void Zoom(float value);
    const Platform::Tween::Gradient& EffectGradient() const { return _effectGradient; }
    void EffectGradient(Platform::Tween::Gradient value);

    void ModifyMesh(Platform::Ui::VertexHelper& mesh) override;

    // The steps of the mesh rewrite, open for tests.
    // The rectangle of the x and y positions; throws on an empty list.
    static Platform::Rect GetBounds(const std::vector<Platform::Ui::UiVertex>& vertices);
    // Where keys fall inside the graphic along the axis, ascending and at least 2 units apart.
    std::vector<float> FindStops(float zoomOffset, const Platform::Rect& bounds) const;
    std::array<float, 3> GetPositions(const std::vector<Platform::Ui::UiVertex>& vertices, std::size_t index) const;
    Platform::Ui::UiVertex CreateSplitVertex(const Platform::Ui::UiVertex& p, const Platform::Ui::UiVertex& q,
                                             float stop) const;
    // Re-cuts each triangle of the stream along the stops; leaves the mesh alone when there are none.
    void SplitTrianglesAtGradientStops(const std::vector<Platform::Ui::UiVertex>& vertices,
                                       const Platform::Rect& bounds, float zoomOffset,
                                       Platform::Ui::VertexHelper& mesh) const;
    Platform::Color BlendColor(const Platform::Color& vertex, const Platform::Color& gradient) const;

private:
    void MarkDirty();
    void Linear(const std::vector<Platform::Ui::UiVertex>& stream, Platform::Ui::VertexHelper& mesh) const;
    void RadialFan(const std::vector<Platform::Ui::UiVertex>& stream, Platform::Ui::VertexHelper& mesh) const;
    void DiamondFan(const std::vector<Platform::Ui::UiVertex>& stream, Platform::Ui::VertexHelper& mesh) const;
    void Colour(Platform::Ui::VertexHelper& mesh, std::size_t index, float t) const;

    Type _gradientType = Type::Horizontal;
    Blend _blendMode = Blend::Multiply;
    bool _modifyVertices = true;
    float _offset = 0.0f;
    float _zoom = 1.0f;
    Platform::Tween::Gradient _effectGradient = DefaultGradient();
};

// A vertex colour as floats, each channel / 255.
Platform::Color ToColor(const Platform::Color32& color);

} // namespace Zelk
