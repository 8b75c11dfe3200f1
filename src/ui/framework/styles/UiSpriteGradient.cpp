/*
 * Tints a graphic's mesh vertex by vertex with a two-colour or a four-corner gradient. Each
 * modifier takes the graphic's rectangle, builds a matrix that maps positions in it to 0..1, and
 * passes Tint a function from that place to a colour. The rectangle must have area before the
 * matrix is built, since its width and height are divisors.
 */
#include "ui/framework/styles/UiSpriteGradient.h"

#include "platform/ui/Graphic.h"
#include "ui/framework/styles/UiAdvancedGradient.h"

#include <algorithm>
#include <cmath>

namespace Ui::Styles {

using Platform::Color;
using Platform::Rect;
using Platform::Vector2;

namespace {

Color Lerp(const Color& a, const Color& b, float s) {
    return {a.r + (b.r - a.r) * s, a.g + (b.g - a.g) * s, a.b + (b.b - a.b) * s, a.a + (b.a - a.a) * s};
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Zero-size rectangles have no inside to map onto; their vertices keep their colours.
bool HasArea(const Rect& rect) { return rect.width != 0.0f && rect.height != 0.0f; }

template <typename ColourAt>
void Tint(Platform::Ui::VertexHelper& mesh, const UIGradientUtils::Matrix2x3& matrix, ColourAt colourAt) {
    for (std::size_t i = 0; i < mesh.CurrentVertCount(); ++i) {
        auto vertex = mesh.GetVertex(i);
        const auto local = matrix * Vector2{vertex.position.x, vertex.position.y};
        // Multiplying keeps the graphic's own colour in play: white leaves it as it was, and a
        // gradient alpha of 0.5 halves the vertex alpha.
        vertex.color = Platform::Ui::ToColor32(Multiply(Zelk::ToColor(vertex.color), colourAt(local)));
        mesh.SetVertex(i, vertex);
    }
}

Rect GraphicRect(const Platform::Engine::ABehaviour& effect) {
    if (auto* graphic = effect.Owner().GetBehaviour<Platform::Ui::AGraphic>())
        return graphic->GetRectTransform().GetRect();
    return {};
}

} // namespace

UIGradientUtils::Matrix2x3 UIGradientUtils::LocalPositionMatrix(const Rect& rect, const Vector2& dir) {
    const float dx = dir.x;
    const float dy = dir.y;
    const float w = rect.width;
    const float h = rect.height;
    // mx and my are the rectangle's centre in units of its size: x = 0 with width 100 gives 0.5, x
    // = -50 gives 0. Taking them off before the turn and adding 0.5 after it keeps the centre at
    // (0.5, 0.5).
    const float mx = rect.x / w + 0.5f;
    const float my = rect.y / h + 0.5f;
    return {dx / w, dy / h, 0.5f - dx * mx + dy * my, dy / w, dx / h, 0.5f - dy * mx - dx * my};
}

Vector2 UIGradientUtils::CompensateAspectRatio(const Rect& rect, const Vector2& dir) {
    return Vector2{dir.x * rect.height / rect.width, dir.y}.Normalized();
}

Color UIGradientUtils::Bilerp(const Color& a1, const Color& a2, const Color& b1, const Color& b2, const Vector2& t) {
    return Lerp(Lerp(a1, a2, t.x), Lerp(b1, b2, t.x), t.y);
}

void UiSpriteGradient::ModifyMesh(Platform::Ui::VertexHelper& mesh) {
    if (!Enabled()) return;
    const Rect rect = GraphicRect(*this);
    if (!HasArea(rect)) return;
    const float angle = m_angle * 0.017453292f;
    Vector2 dir{std::cos(angle), std::sin(angle)};
    if (!m_ignoreRatio) dir = UIGradientUtils::CompensateAspectRatio(rect, dir);
    const auto matrix = UIGradientUtils::LocalPositionMatrix(rect, dir);
    // A turned corner can leave 0..1: at 45 degrees with the ratio ignored, local.y reaches about
    // 1.21 at the top right, hence the clamp.
    Tint(mesh, matrix,
         [this](const Vector2& local) { return Lerp(m_color2, m_color1, std::clamp(local.y, 0.0f, 1.0f)); });
}

void UISpriteCornersGradient::ModifyMesh(Platform::Ui::VertexHelper& mesh) {
    if (!Enabled()) return;
    const Rect rect = GraphicRect(*this);
    if (!HasArea(rect)) return;
    const auto matrix = UIGradientUtils::LocalPositionMatrix(rect, {1.0f, 0.0f});
    Tint(mesh, matrix, [this](const Vector2& local) {
        // local.x runs left to right and local.y bottom to top, so the bottom pair comes first.
        return UIGradientUtils::Bilerp(m_bottomLeftColor, m_bottomRightColor, m_topLeftColor, m_topRightColor, local);
    });
}

} // namespace Ui::Styles
