/*
 * Writes a deal's picture, ribbon, name and price into the parts of its view, testing each part
 * reference right before use. Setting a name key also lays out the name container again, as
 * enabling the view does.
 */
#include "economy/store/shop/deals/ADealButtonBehaviour.h"

#include "platform/ui/Layout.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/StyleConfig.h"

namespace Ui::Store {

void ADealButtonBehaviour::Image(Platform::Ui::SpriteRef sprite) {
    if (Platform::Ui::Image* image = _offerImage.Get()) image->SetSprite(std::move(sprite));
}

void ADealButtonBehaviour::SetType(Trade::EShopOfferType type) {
    if (Platform::Ui::Image* line = _offerLineImage.Get()) line->Owner().SetActive(type != Trade::EShopOfferType::None);
    if (type == Trade::EShopOfferType::None || type == Trade::EShopOfferType::Custom) return;
    _type = type;
    // Without a style config the type is still recorded, but the caption and colour stay as they
    // were.
    if (_style == nullptr) return;
    // By now the ribbon is shown and _type is stored, so a throw here leaves both already changed.
    const Ui::Styles::OfferStyle& style = _style->GetOfferStyle(type);
    if (Platform::Ui::Image* line = _offerLineImage.Get()) line->SetColor(style.LineColor);
    if (Platform::Ui::Label* caption = _offerLineText.Get()) caption->SetCharArray(style.Caption);
}

void ADealButtonBehaviour::SetOfferNameKey(std::string_view key) {
    if (Zelk::Localization::LocalizationBehaviour* name = _offerName.Get()) name->SetKey(key);
    // The new text can differ in width, so the container is laid out at once.
    RebuildName();
}

void ADealButtonBehaviour::SetValueName(std::string_view text) {
    if (Platform::Ui::Label* name = _offerNameText.Get()) name->SetCharArray(text);
}

void ADealButtonBehaviour::SetValueNameColor(const Platform::Color& color) {
    if (Platform::Ui::Label* name = _offerNameText.Get()) name->SetColor(color);
}

void ADealButtonBehaviour::SetPrice(std::string_view text) {
    if (Platform::Ui::Label* price = _price.Get()) price->SetCharArray(text);
}

void ADealButtonBehaviour::ClearItems() {
    // Cells are hidden, not removed, so the same row can be filled again.
    for (const ItemCellRef& cell : _items)
        if (Ui::Hud::IconCountableViewBehaviour* live = cell.Get()) live->Hide();
}

void ADealButtonBehaviour::RebuildName() {
    if (Platform::Ui::RectTransform* container = _offerNameContainer.Get())
        Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
}

} // namespace Ui::Store
