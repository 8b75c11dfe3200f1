/*
 * Builds an image's vertices for four display types: one stretched quad, nine slices, repeated
 * tiles or a partial fill. The setters only store a value and mark the mesh dirty; the populate
 * step later reads the rectangle and picks a builder by type, falling back to the single quad when
 * slicing lacks a border or tiling lacks a sprite. Pixel sizes become canvas units through one
 * scale, shared by slicing, tiling and the preferred size. Texture coordinates run from 0 to 1
 * across the sprite.
 */
#include "platform/ui/Image.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::Ui {

Sprite::Sprite(std::string name, float width, float height, Rect border, float pixelsPerUnit)
    : _name(std::move(name)), _width(width), _height(height), _border(border), _pixelsPerUnit(pixelsPerUnit) {
    // The negated comparisons also reject a NaN size or scale, which would slip through a plain
    // "less than" test. A zero width or height is accepted, so the mesh builders have to cope with
    // one.
    if (!(width >= 0.0f) || !(height >= 0.0f) || !(pixelsPerUnit > 0.0f) || border.x < 0.0f || border.y < 0.0f ||
        border.width < 0.0f || border.height < 0.0f) {
        throw Exception("[Sprite] Bad size, border or pixels per unit for \"" + _name + "\"");
    }
}

void Image::SetSprite(SpriteRef sprite) {
    _sprite = std::move(sprite);
    SetVerticesDirty();
}

void Image::Type(EImageType value) {
    _type = value;
    SetVerticesDirty();
}

void Image::FillAmount(float value) {
    // std::clamp would hand a NaN back unchanged, so it is turned into an empty fill first.
    _fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    SetVerticesDirty();
}

void Image::FillMethod(EFillMethod value) {
    _fillMethod = value;
    SetVerticesDirty();
}

void Image::FillOrigin(std::int32_t value) {
    _fillOrigin = value;
    SetVerticesDirty();
}

void Image::FillClockwise(bool value) {
    _fillClockwise = value;
    SetVerticesDirty();
}

void Image::FillCenter(bool value) {
    _fillCenter = value;
    SetVerticesDirty();
}

void Image::PixelsPerUnitMultiplier(float value) {
    // The floor keeps PixelsPerUnit above zero, since sizes and borders are divided by it.
    _pixelsPerUnitMultiplier = std::isnan(value) ? 0.01f : std::max(value, 0.01f);
    SetVerticesDirty();
}

void Image::UseSpriteMesh(bool value) {
    _useSpriteMesh = value;
    SetVerticesDirty();
}

float Image::PixelsPerUnit() const {
    const float spritePerUnit = _sprite ? _sprite->PixelsPerUnit() : ReferencePixelsPerUnit;
    // A sprite at 200 pixels per unit with a multiplier of 1 gives 2, so 64 sprite pixels cover 32
    // canvas units.
    return spritePerUnit / ReferencePixelsPerUnit * _pixelsPerUnitMultiplier;
}

Vector2 Image::PreferredSize() const {
    if (!_sprite) return {};
    return {_sprite->Width() / PixelsPerUnit(), _sprite->Height() / PixelsPerUnit()};
}

void Image::PopulateMesh(VertexHelper& mesh) {
    const Rect area = GetRectTransform().GetRect();
    const bool bordered = _sprite && (_sprite->Border().x > 0.0f || _sprite->Border().y > 0.0f ||
                                      _sprite->Border().width > 0.0f || _sprite->Border().height > 0.0f);
    switch (_type) {
    case EImageType::Sliced:
        if (bordered) {
            Sliced(mesh, area);
            return;
        }
        break;
    case EImageType::Tiled:
        if (_sprite) {
            Tiled(mesh, area);
            return;
        }
        break;
    case EImageType::Filled:
        Filled(mesh, area);
        return;
    case EImageType::Simple:
        break;
    }
    AddQuad(mesh, area, {0.0f, 0.0f, 1.0f, 1.0f});
}

void Image::Sliced(VertexHelper& mesh, const Rect& area) const {
    const Rect& border = _sprite->Border();
    const float perUnit = PixelsPerUnit();
    // Borders shrink together when the rectangle is smaller than both of them.
    float left = border.x / perUnit, right = border.width / perUnit;
    float bottom = border.y / perUnit, top = border.height / perUnit;
    if (left + right > area.width && left + right > 0.0f) {
        // Borders of 30 and 10 in a width of 20 scale by 0.5 to 15 and 5; the middle column is
        // then empty and is skipped below. The test for a sum above zero keeps this division valid
        // when there is no border on this axis.
        const float scale = area.width / (left + right);
        left *= scale;
        right *= scale;
    }
    if (bottom + top > area.height && bottom + top > 0.0f) {
        const float scale = area.height / (bottom + top);
        bottom *= scale;
        top *= scale;
    }
    const float xs[4] = {area.XMin(), area.XMin() + left, area.XMax() - right, area.XMax()};
    const float ys[4] = {area.YMin(), area.YMin() + bottom, area.YMax() - top, area.YMax()};
    const float w = _sprite->Width() > 0.0f ? _sprite->Width() : 1.0f;
    const float h = _sprite->Height() > 0.0f ? _sprite->Height() : 1.0f;
    // Texture cuts use the border in sprite pixels, not the shrunken sizes, so a squeezed border
    // still shows its whole strip of the sprite.
    const float us[4] = {0.0f, border.x / w, 1.0f - border.width / w, 1.0f};
    const float vs[4] = {0.0f, border.y / h, 1.0f - border.height / h, 1.0f};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !_fillCenter) continue;
            if (xs[x + 1] - xs[x] <= 0.0f || ys[y + 1] - ys[y] <= 0.0f) continue;
            AddQuad(mesh, {xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]},
                    {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]});
        }
    }
}

void Image::Tiled(VertexHelper& mesh, const Rect& area) const {
    const float perUnit = PixelsPerUnit();
    const float tileW = _sprite->Width() / perUnit;
    const float tileH = _sprite->Height() / perUnit;
    // Must come before the count and the loops: a tile size of zero would divide by zero and leave
    // x and y standing still.
    if (!(tileW > 0.0f) || !(tileH > 0.0f) || area.width <= 0.0f || area.height <= 0.0f) return;
    // A huge rectangle over a tiny tile would make millions of quads; one stretched quad then.
    const double count = std::ceil(area.width / tileW) * std::ceil(area.height / tileH);
    if (count > 65536.0) {
        AddQuad(mesh, area, {0.0f, 0.0f, 1.0f, 1.0f});
        return;
    }
    for (float y = area.YMin(); y < area.YMax(); y += tileH) {
        // The last row and column are cut at the rectangle's edge, and their texture is cut by the
        // same fraction instead of squeezed. Tiles 40 wide over a width of 100 come out as 40, 40
        // and 20, the last with a uv width of 0.5.
        const float height = std::min(tileH, area.YMax() - y);
        for (float x = area.XMin(); x < area.XMax(); x += tileW) {
            const float width = std::min(tileW, area.XMax() - x);
            AddQuad(mesh, {x, y, width, height}, {0.0f, 0.0f, width / tileW, height / tileH});
        }
    }
}

void Image::Filled(VertexHelper& mesh, const Rect& area) const {
    if (_fillAmount <= 0.0f) return;
    if (_fillMethod == EFillMethod::Horizontal || _fillMethod == EFillMethod::Vertical) {
        Rect cut = area;
        Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
        if (_fillMethod == EFillMethod::Horizontal) {
            cut.width = area.width * _fillAmount;
            uv.width = _fillAmount;
            // Any origin other than 1 fills from the left or bottom. At origin 1 the quad and its
            // uv shift together, so the picture stays in place: a quarter of a width of 200 is a
            // strip 50 wide, starting 150 from the left with uv.x at 0.75.
            if (_fillOrigin == 1) {
                cut.x = area.XMax() - cut.width;
                uv.x = 1.0f - _fillAmount;
            }
        } else {
            cut.height = area.height * _fillAmount;
            uv.height = _fillAmount;
            if (_fillOrigin == 1) {
                cut.y = area.YMax() - cut.height;
                uv.y = 1.0f - _fillAmount;
            }
        }
        AddQuad(mesh, cut, uv);
        return;
    }
    // A full radial fill is the plain rectangle, so one quad replaces the fan.
    if (_fillAmount >= 1.0f) {
        AddQuad(mesh, area, {0.0f, 0.0f, 1.0f, 1.0f});
        return;
    }
    // A radial fill is a fan from its centre: the whole circle round the middle, a half round the
    // middle of an edge, a quarter round a corner, starting at the origin side.
    const int origin = ((_fillOrigin % 4) + 4) % 4;
    Vector2 centre = area.Center();
    float sweep = 360.0f;
    float start = -90.0f + 90.0f * static_cast<float>(origin); // bottom, right, top, left
    if (_fillMethod == EFillMethod::Radial180) {
        sweep = 180.0f;
        // Here the centres go bottom, left, top, right, while the full circle's start goes bottom,
        // right, top, left, so origins 1 and 3 mean opposite sides in the two methods.
        const Vector2 edges[4] = {{area.Center().x, area.YMin()},
                                  {area.XMin(), area.Center().y},
                                  {area.Center().x, area.YMax()},
                                  {area.XMax(), area.Center().y}};
        centre = edges[origin];
        start = 180.0f - 90.0f * static_cast<float>(origin);
    } else if (_fillMethod == EFillMethod::Radial90) {
        sweep = 90.0f;
        const Vector2 corners[4] = {{area.XMin(), area.YMin()},
                                    {area.XMin(), area.YMax()},
                                    {area.XMax(), area.YMax()},
                                    {area.XMax(), area.YMin()}};
        centre = corners[origin];
        // Origin 0 puts the centre at the bottom left corner and starts at 90 degrees, straight up
        // the left edge; each further origin turns the start back by 90.
        start = 90.0f - 90.0f * static_cast<float>(origin);
    }
    const float direction = _fillClockwise ? -1.0f : 1.0f;
    const float end = start + direction * sweep * _fillAmount;
    // Casts a ray from the centre and returns where it first meets an edge, the smallest distance
    // t among the edges it faces. An axis the ray barely moves along is left out to avoid dividing
    // by almost nothing. In a rectangle 100 by 50, a ray at 45 degrees from the middle reaches the
    // right side at t of about 70.7 but the top at 35.4, so it ends at the top, 25 across and 25
    // up.
    auto boundary = [&](float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float dx = std::cos(radians), dy = std::sin(radians);
        float t = std::numeric_limits<float>::max();
        if (dx > 1e-6f) t = std::min(t, (area.XMax() - centre.x) / dx);
        if (dx < -1e-6f) t = std::min(t, (area.XMin() - centre.x) / dx);
        if (dy > 1e-6f) t = std::min(t, (area.YMax() - centre.y) / dy);
        if (dy < -1e-6f) t = std::min(t, (area.YMin() - centre.y) / dy);
        if (t == std::numeric_limits<float>::max()) t = 0.0f;
        return Vector2{centre.x + dx * t, centre.y + dy * t};
    };
    UiVertex base;
    base.color = ToColor32(GetColor());
    auto vertex = [&](const Vector2& p) {
        UiVertex v = base;
        v.position = {p.x, p.y, 0.0f};
        // The uv follows the point's place in the whole rectangle, so a fill uncovers the sprite
        // without stretching it. A flat side gets 0 instead of a division by zero.
        v.uv[0] = {area.width > 0.0f ? (p.x - area.x) / area.width : 0.0f,
                   area.height > 0.0f ? (p.y - area.y) / area.height : 0.0f, 0.0f, 0.0f};
        return v;
    };
    std::vector<UiVertex> stream;
    // Steps of at most 45 degrees meet every corner the fan passes.
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep * _fillAmount / 45.0f)));
    Vector2 previous = boundary(start);
    for (int i = 1; i <= steps; ++i) {
        const float angle = start + (end - start) * static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 next = boundary(angle);
        // The stream has no indices, so each triangle repeats the centre and the previous edge
        // point; reusing that point leaves no gap between neighbours.
        stream.push_back(vertex(centre));
        stream.push_back(vertex(previous));
        stream.push_back(vertex(next));
        previous = next;
    }
    mesh.AddUIVertexTriangleStream(stream);
}

} // namespace Platform::Ui
