#include "world/map/ui/results/LocationResultPanelView.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/guidance/hints/elements/HintElements.h"
#include "ui/inventory/keys/ColorableCellDrawerView.h"

#include <cmath>
#include <cstdint>

namespace Ui::LocationResult {

void LocationParameterAnimatedBehaviour::SetName(std::string key) {
    _nameKey = std::move(key);
    if (Zelk::Localization::LocalizationBehaviour* name = Name.Get()) name->SetKey(_nameKey);
}

void LocationParameterAnimatedBehaviour::SetValue(float value, std::string additive) {
    const double shown = std::isfinite(value) ? std::ceil(static_cast<double>(value)) : 0.0;
    _valueText = std::to_string(static_cast<std::int64_t>(shown)) + additive;
    if (Platform::Ui::Label* label = Value.Get()) label->Text(_valueText);
    Owner().SetActive(true);
}

void LocationParameterAnimatedBehaviour::SetString(std::string text) {
    _valueText = std::move(text);
    if (Platform::Ui::Label* label = Value.Get()) label->Text(_valueText);
    Owner().SetActive(true);
}

void LocationParameterAnimatedBehaviour::SetKey(std::string key) {
    _valueKey = std::move(key);
    if (Zelk::Localization::LocalizationBehaviour* text = Key.Get()) text->SetKey(_valueKey);
    Owner().SetActive(true);
}

void LocationParameterAnimatedBehaviour::Hide() { Owner().SetActive(false); }

void LocationIconBehaviour::Set(Platform::Ui::SpriteRef sprite, const Platform::Color& color) {
    if (Platform::Ui::Image* image = Image.Get()) image->SetSprite(std::move(sprite));
    if (Platform::Ui::Image* background = Background.Get()) background->SetColor(color);
}

LocationIconBehaviour* LocationIconSubPanelView::GetBehaviour(ELocationResultType type) const {
    for (const auto& icon : Icons)
        if (LocationIconBehaviour* live = icon.Get(); live != nullptr && EResultTypeExtensions::Has(live->Type, type))
            return live;
    return nullptr;
}

void LocationResultPanelView::ResetCells() {
    _nextCell = 0;
    for (const auto& ref : Cells) {
        ::Ui::Inventory::ColorableCellDrawerView* cell = ref.Get();
        if (cell == nullptr) continue;
        cell->SetDurability(-1.0f);
        cell->Refresh(LockedSprite, false, false, -1);
        cell->SetColor(Gray);
        cell->Owner().SetActive(false);
    }
}

::Ui::Inventory::ColorableCellDrawerView* LocationResultPanelView::GetEmptyCell() {
    while (_nextCell < Cells.size()) {
        ::Ui::Inventory::ColorableCellDrawerView* cell = Cells[_nextCell++].Get();
        if (cell == nullptr) continue;
        cell->Owner().SetActive(true);
        return cell;
    }
    return nullptr;
}

LocationParameterAnimatedBehaviour* LocationResultPanelView::GetEmptyParameterDrawer() const {
    for (const auto& ref : ResultParameters)
        if (LocationParameterAnimatedBehaviour* line = ref.Get(); line != nullptr && !line->Owner().ActiveSelf())
            return line;
    return nullptr;
}

void LocationResultPanelView::SetIconLabelKey(std::string key) {
    _iconLabelKey = std::move(key);
    if (Zelk::Localization::LocalizationBehaviour* label = IconLabel.Get()) label->SetKey(_iconLabelKey);
}

::Ui::Hints::UiButtonElement* ElementOf(const ::Ui::Styles::UiButtonLocalizedBehaviour* button) {
    return button != nullptr ? button->Owner().GetBehaviour<::Ui::Hints::UiButtonElement>() : nullptr;
}

} // namespace Ui::LocationResult
