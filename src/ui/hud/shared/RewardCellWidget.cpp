/*
 * Turns changes of an element's components into a reward cell's picture, stars and count. The
 * widget registers itself as the listener while the hierarchy is built, and its handlers read the
 * element afresh, so it stores no values of its own. The boolean decides how the count is written:
 * false gives the plain index, true the localized text formatted with it.
 */
#include "ui/hud/shared/RewardCellWidget.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ui/elements/widgets/WidgetParts.h"

#include <string>

namespace Ui::Hud {

namespace {

void Show(const Platform::Engine::Ref<Platform::Ui::Label>& label, bool shown) {
    if (Platform::Ui::Label* live = label.Get()) live->Owner().SetActive(shown);
}

} // namespace

DuderoEntity* RewardCellWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddLocalizationKey(CountKey);
    element->AddOnIconChangedListener(this);
    element->AddOnLevelChangedListener(this);
    element->AddOnIndexChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnFlagChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    // The cell starts with plain numbers: OnBooleanChanged writes nothing for false.
    element->AddBoolean(false);
    return element;
}

void RewardCellWidget::OnIconChanged(DuderoEntity& element) { Dudero::WidgetParts::ShowIcon(_image, element); }

void RewardCellWidget::OnLevelChanged(DuderoEntity& element) {
    if (Ui::Blueprints::RecipeLevelStarBehaviour* stars = _stars.Get())
        stars->SetActiveCount(element.hasLevel() ? element.level().Value : 0);
}

void RewardCellWidget::OnIndexChanged(DuderoEntity& element) {
    // While the boolean is true the count belongs to WriteFormatted; a plain number here would
    // overwrite the localized text.
    if (element.hasBoolean() && element.boolean().Value) return;
    Dudero::WidgetParts::WriteText(_count, std::to_string(element.hasIndex() ? element.index().Value : 0));
}

void RewardCellWidget::WriteFormatted(const DuderoEntity& element) {
    const std::int32_t index = element.hasIndex() ? element.index().Value : 0;
    Dudero::WidgetParts::WriteText(
        _count, Zelk::Extensions::StringExtensions::FormatFrom(element.localizationValue().Value, index));
}

void RewardCellWidget::OnBooleanChanged(DuderoEntity& element) {
    // The localized value may not have arrived yet. OnLocalizationValueChanged makes the matching
    // check, so the text gets written whichever of the two comes last.
    if (element.boolean().Value && element.hasLocalizationValue()) WriteFormatted(element);
}

void RewardCellWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    if (element.hasBoolean() && element.boolean().Value) WriteFormatted(element);
}

void RewardCellWidget::OnFlagChanged(DuderoEntity& element) {
    const bool flag = element.flag().Value;
    Show(_bigCount, flag);
    Show(_count, !flag);
    if (Ui::Blueprints::RecipeLevelStarBehaviour* stars = _stars.Get()) stars->Owner().SetActive(!flag);
    if (Platform::Ui::Image* image = _image.Get()) image->Owner().SetActive(!flag);
    if (flag) {
        const std::int32_t index = element.hasIndex() ? element.index().Value : 0;
        // An index of 5 gives "+5", and an element without an index gives "+0".
        Dudero::WidgetParts::WriteText(_bigCount, "+" + std::to_string(index));
    }
}

} // namespace Ui::Hud
