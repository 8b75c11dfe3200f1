#pragma once

// An item cell whose caller chooses the icon's tint; the location result screen draws its loot into
// these cells. It keeps what it was last told, so the screens that fill it can be read back.

#include "platform/math/Color.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/inventory/keys/ACellDrawerView.h"
#include "ui/inventory/keys/CellViewParts.h"

#include <cstdint>

namespace Ui::Inventory {

class ColorableCellDrawerView final : public ACellDrawerView {
public:
    // The parts; any may be absent.
    Platform::Tween::Gradient Gradient;
    Platform::Engine::Ref<Platform::Ui::Label> QuantityText;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Slider> Bar;
    Platform::Engine::Ref<Platform::Ui::Image> BarFill;
    Platform::Engine::Ref<Platform::Ui::Image> Border;
    Platform::Engine::Ref<Platform::Ui::Image> Background;
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> BorderColor;
    Platform::Color Orange{1.0f, 0.55f, 0.0f, 1.0f};
    Platform::Color Black{0.0f, 0.0f, 0.0f, 1.0f};

    // Shows the icon and, for a stackable item, the quantity; the cell becomes active.
    void Refresh(Platform::Ui::SpriteRef sprite, bool isSelected, bool isStackable, std::int32_t quantity) {
        _sprite = std::move(sprite);
        if (Platform::Ui::Image* icon = Icon.Get()) {
            icon->SetSprite(_sprite);
            icon->Enabled(true);
        }
        _quantity = quantity;
        if (isStackable) CellViewParts::SetText(QuantityText, quantity);
        _isActive = true;
        _isSelected = isSelected;
        _isStackable = isStackable;
        Redraw();
    }
    // Below 0 shows no bar.
    void SetDurability(float fraction) {
        _durability = fraction;
        CellViewParts::SetBar(Bar, BarFill, Gradient, fraction);
    }
    void SetColor(const Platform::Color& color) {
        _color = color;
        CellViewParts::SetColor(Icon, color);
    }
    void Redraw() override {
        const bool selected = _isActive && _isSelected;
        CellViewParts::Show(QuantityText, _isActive && _isStackable);
        CellViewParts::SetBorder(BorderColor,
                                 selected ? Ui::Styles::ETextType::Orange : Ui::Styles::ETextType::Gray727272);
        CellViewParts::SetColor(Background, selected ? Orange : Black);
    }
    void Clear() override {
        _sprite.reset();
        if (Platform::Ui::Image* icon = Icon.Get()) {
            icon->SetSprite(nullptr);
            icon->Enabled(false);
        }
        SetDurability(-1.0f);
        _isSelected = false;
        _isStackable = false;
        _quantity = -1;
        ACellDrawerView::Clear();
    }

    const Platform::Ui::SpriteRef& Sprite() const { return _sprite; }
    bool IsSelected() const { return _isSelected; }
    bool IsStackable() const { return _isStackable; }
    std::int32_t Quantity() const { return _quantity; }
    float Durability() const { return _durability; }
    const Platform::Color& Color() const { return _color; }

private:
    Platform::Ui::SpriteRef _sprite;
    bool _isSelected = false;
    bool _isStackable = false;
    std::int32_t _quantity = -1;
    float _durability = -1.0f;
    Platform::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Ui::Inventory
