/*
 * Paints styles onto live buttons and labels, and maps cloth parameters to the parameter style
 * that colours them. The Apply methods ask the target for its graphics and skip those that are
 * null, so a partly built button or label is painted as far as it goes.
 */
#include "ui/framework/styles/StyleRecords.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "ui/framework/styles/IStyledButton.h"
#include "ui/framework/styles/UiColoredBehaviour.h"

#include <cmath>
#include <string>

namespace Ui::Styles {

void ButtonStyle::Apply(Interfaces::IStyledButton& button) const {
    if (Platform::Ui::Image* background = button.Background()) background->SetColor(Background);
    if (Platform::Ui::Image* border = button.Border()) {
        // The colour is set even when the border is about to be hidden. An alpha of 0.005 switches
        // the border's object off and 0.5 switches it on again, so restyling works in both
        // directions.
        border->SetColor(Border);
        // A border too faint to see is not drawn at all.
        border->Owner().SetActive(std::fabs(Border.a) >= 0.01f);
    }
    if (Platform::Ui::AGraphic* label = button.Label()) label->SetColor(Label);
    // A button style has no icon colour of its own; the icon follows the label, even on a button
    // without one.
    button.SetIconColor(Label);
}

void LabelStyle::Apply(UiColoredBehaviour& behaviour) const {
    if (Platform::Ui::AGraphic* target = behaviour.Target.Get()) target->SetColor(Color);
}

EParameterStyle ParameterStyle::GetStyle(::Storekeeper::Clothes::EClothParameter type) {
    using ::Storekeeper::Clothes::EClothParameter;
    // Several parameters share one style, and the slot parameters use Capacity, not the styles
    // named InventorySlots and InventorySlotsMax. None is a valid answer for the experience
    // parameters, not an error.
    switch (type) {
    case EClothParameter::Attack:
        return EParameterStyle::Damage;
    case EClothParameter::Defense:
        return EParameterStyle::Defense;
    case EClothParameter::ExperienceMaximum:
    case EClothParameter::ExperienceMultiplier:
        return EParameterStyle::None;
    case EClothParameter::HealthMaximum:
        return EParameterStyle::Damage;
    case EClothParameter::HungerMaximum:
    case EClothParameter::HungerRate:
        return EParameterStyle::Durability;
    case EClothParameter::Immunity:
        return EParameterStyle::Damage;
    case EClothParameter::Psyche:
    case EClothParameter::StaminaMaximum:
    case EClothParameter::ThirstMaximum:
    case EClothParameter::ThirstRate:
        return EParameterStyle::Speed;
    case EClothParameter::InventorySlots:
    case EClothParameter::InventorySlotsMax:
    case EClothParameter::LoadCapacity:
    case EClothParameter::AdditionalResources:
        return EParameterStyle::Capacity;
    // A parameter added to the enum without a case here ends in the throw below.
    default:
        break;
    }
    throw Platform::ArgumentOutOfRangeException(
        "type", "Specified argument was out of the range of valid values. Actual value was " + ToString(type) + ".");
}

} // namespace Ui::Styles
