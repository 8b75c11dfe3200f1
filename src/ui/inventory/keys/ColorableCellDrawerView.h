#pragma once

// Least stand-in: the location result screen draws its loot into these cells now; the inventory
// windows complete the view with its bar, border and background.

#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "ui/inventory/keys/ACellDrawerView.h"

#include <cstdint>

namespace Ui::Inventory {

// An item cell whose caller chooses the icon's tint. It keeps what it was last told, so the
// screens that fill it can be read back.
class ColorableCellDrawerView final : public ACellDrawerView {
public:
    // Optional: the icon's image.
    Platform::Engine::Ref<Platform::Ui::Image> Icon;

    void Refresh(Platform::Ui::SpriteRef sprite, bool isSelected, bool isStackable, std::int32_t quantity) {
        _sprite = std::move(sprite);
        _isSelected = isSelected;
        _isStackable = isStackable;
        _quantity = quantity;
        _isActive = true;
        if (Platform::Ui::Image* icon = Icon.Get()) icon->SetSprite(_sprite);
    }
    // Below 0 shows no bar.
    void SetDurability(float fraction) { _durability = fraction; }
    void SetColor(const Platform::Color& color) {
        _color = color;
        if (Platform::Ui::Image* icon = Icon.Get()) icon->SetColor(color);
    }
    void Clear() {
        _sprite.reset();
        _isSelected = false;
        _isStackable = false;
        _quantity = -1;
        _durability = -1.0f;
        _isActive = false;
        if (Platform::Ui::Image* icon = Icon.Get()) icon->SetSprite(nullptr);
    }

    const Platform::Ui::SpriteRef& Sprite() const { return _sprite; }
    bool IsSelected() const { return _isSelected; }
    bool IsStackable() const { return _isStackable; }
    std::int32_t Quantity() const { return _quantity; }
    float Durability() const { return _durability; }
    const Platform::Color& Color() const { return _color; }
    bool IsActive() const { return _isActive; }

private:
    Platform::Ui::SpriteRef _sprite;
    bool _isSelected = false;
    bool _isStackable = false;
    std::int32_t _quantity = -1;
    float _durability = -1.0f;
    Platform::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _isActive = false;
};

} // namespace Ui::Inventory
