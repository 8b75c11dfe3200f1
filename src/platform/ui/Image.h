#pragma once

#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Platform::Ui {

// A picture: its name, its size in pixels, the border that slicing keeps unstretched (left,
// bottom, right, top) and the pixels in one unit.
class Sprite {
public:
    Sprite(std::string name, float width, float height, Rect border = {}, float pixelsPerUnit = 100.0f);

    const std::string& Name() const { return _name; }
    float Width() const { return _width; }
    float Height() const { return _height; }
    // x left, y bottom, width right, height top.
    const Rect& Border() const { return _border; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

private:
    std::string _name;
    float _width;
    float _height;
    Rect _border;
    float _pixelsPerUnit;
};

using SpriteRef = std::shared_ptr<const Sprite>;

enum class EImageType : std::int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class EFillMethod : std::int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// A sprite drawn over the rectangle: whole, nine-sliced, tiled, or filled to a fraction.
class Image final : public AGraphic {
public:
    // Units of a canvas for one sprite pixel at a pixels-per-unit of 100.
    static constexpr float ReferencePixelsPerUnit = 100.0f;

    const SpriteRef& GetSprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite);
    EImageType Type() const { return _type; }
    void Type(EImageType value);
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void FillAmount(float value);
    EFillMethod FillMethod() const { return _fillMethod; }
    void FillMethod(EFillMethod value);
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top.
    std::int32_t FillOrigin() const { return _fillOrigin; }
    void FillOrigin(std::int32_t value);
    bool FillClockwise() const { return _fillClockwise; }
    void FillClockwise(bool value);
    bool FillCenter() const { return _fillCenter; }
    void FillCenter(bool value);
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    // At least 0.01.
    void PixelsPerUnitMultiplier(float value);
    bool UseSpriteMesh() const { return _useSpriteMesh; }
    void UseSpriteMesh(bool value);

    // Sprite pixels per canvas unit.
    float PixelsPerUnit() const;
    Vector2 PreferredSize() const override;

protected:
    void PopulateMesh(VertexHelper& mesh) override;

private:
    void Sliced(VertexHelper& mesh, const Rect& area) const;
    void Tiled(VertexHelper& mesh, const Rect& area) const;
    void Filled(VertexHelper& mesh, const Rect& area) const;

    SpriteRef _sprite;
    EImageType _type = EImageType::Simple;
    float _fillAmount = 1.0f;
    EFillMethod _fillMethod = EFillMethod::Radial360;
    std::int32_t _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    float _pixelsPerUnitMultiplier = 1.0f;
    bool _useSpriteMesh = false;
};

} // namespace Platform::Ui
