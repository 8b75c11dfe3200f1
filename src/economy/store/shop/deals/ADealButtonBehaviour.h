#pragma once

// The view of a deal button: a scene object made from its kind's view template, its parts set by
// the template. Every part may be missing from a layout; a missing one is skipped.

#include "economy/store/keys/EShopOfferType.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/keys/IRewardItemsView.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"

#include <span>
#include <string_view>
#include <vector>

namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Store {

using ItemCellRef = Platform::Engine::Ref<Ui::Hud::IconCountableViewBehaviour>;

class ADealButtonBehaviour : public Platform::Engine::ABehaviour, public Dudero::IRewardItemsView {
public:
    Platform::Engine::Ref<Platform::Ui::Button> _button;
    Platform::Engine::Ref<Platform::Ui::Image> _offerImage;
    // Rebuilt after a name change and whenever the view is enabled.
    Platform::Engine::Ref<Platform::Ui::RectTransform> _offerNameContainer;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _offerName;
    Platform::Engine::Ref<Platform::Ui::Label> _offerNameText;
    Platform::Engine::Ref<Platform::Ui::Image> _offerLineImage;
    Platform::Engine::Ref<Platform::Ui::Label> _offerLineText;
    const Ui::Styles::StyleConfig* _style = nullptr;
    // The ribbon type last applied; the template gives the first.
    Trade::EShopOfferType _type = Trade::EShopOfferType::None;
    Platform::Engine::Ref<Platform::Ui::Label> _price;
    std::vector<ItemCellRef> _items;

    std::span<const ItemCellRef> Items() const override { return _items; }

    void Image(Platform::Ui::SpriteRef sprite);
    // None hides the ribbon, any other type shows it; None and Custom keep the ribbon's type, caption
    // and colour, the others take their offer style's (a type without a style throws).
    void SetType(Trade::EShopOfferType type);
    void SetOfferNameKey(std::string_view key);
    void SetValueName(std::string_view text);
    void SetValueNameColor(const Platform::Color& color);
    void SetPrice(std::string_view text);

    // Hides every item cell.
    void ClearItems();

protected:
    void OnEnable() override { RebuildName(); }

private:
    void RebuildName();
};

// Holds a row of item cells behind Items; nothing of the store fills it.
class OfferPackIconsHolderBehaviour final : public Platform::Engine::ABehaviour, public Dudero::IRewardItemsView {
public:
    std::vector<ItemCellRef> _items;

    std::span<const ItemCellRef> Items() const override { return _items; }
};

} // namespace Ui::Store
