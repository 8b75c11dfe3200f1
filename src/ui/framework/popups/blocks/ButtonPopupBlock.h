#pragma once

#include "creatures/sound/keys/Audio/SoundId.h"
#include "economy/offers/keys/EDiscount.h"
#include "ui/framework/popups/blocks/APopupBlockBuilder.h"
#include "ui/framework/popups/blocks/PopupBlockPositions.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/framework/styles/keys/EUiButtonType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Ui::Popup {

// A button of the popup: it closes the popup, then runs the feature's actions. Its button type
// picks the widget (plain, price, icon, discount, wide last, advert).
class ButtonPopupBlock final : public IPopupBlock {
public:
    EPopupBlock Type() const override { return _type; }
    void Set(DuderoEntity& widget, APopupPositionBehaviour* parent) override;
    // Throws for a value outside the six button types.
    void SetType(EPopupButtonType type);

    EButtonBlockPosition Position = EButtonBlockPosition::Bottom;
    PopupActions Actions;
    Ui::Windows::PopupText Label;
    std::optional<std::string> StringValue;
    std::int32_t Count = -1;
    std::string Icon;
    bool ColorizeIcon = false;
    bool Flag = false;
    Audio::SoundId SoundId{"SimpleBtn"};
    Ui::Styles::EUiButtonType Style = Ui::Styles::EUiButtonType::Orange;
    // Shared by the popup's closing blocks.
    std::shared_ptr<PopupPressGate> Gate;

private:
    EPopupBlock _type = EPopupBlock::Button;
};

class ButtonPopupBuilder final : public APopupBlockBuilder<ButtonPopupBlock> {
public:
    using APopupBlockBuilder::APopupBlockBuilder;

    ButtonPopupBuilder& SetAction(PopupAction action);
    ButtonPopupBuilder& SetLabel(std::string labelKey, bool isValue);
    ButtonPopupBuilder& SetString(std::string value);
    ButtonPopupBuilder& SetStyle(Ui::Styles::EUiButtonType style);
    ButtonPopupBuilder& SetCount(std::int32_t count);
    ButtonPopupBuilder& SetIcon(std::string iconId);
    // The icon "Discount." followed by the discount's name.
    ButtonPopupBuilder& SetDiscount(Ecs::Offers::EDiscount discount);
    ButtonPopupBuilder& ColorizeIcon(bool colorizeIconAsText);
    ButtonPopupBuilder& SetFlag(bool value);
    ButtonPopupBuilder& SetSoundId(Audio::SoundId value);
};

struct ButtonPopupBlockBuilderExtension {
    static ButtonPopupBuilder AddButton(IPopupBuilder& self, EPopupButtonType type, EButtonBlockPosition position);
};

} // namespace Ui::Popup
