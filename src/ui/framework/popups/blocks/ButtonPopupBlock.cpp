/*
 * Describes a popup button and puts it on a widget. AddButton creates the block with its close
 * action, gate and type and adds it to the popup being built; the builder's setters then write
 * straight into that block, so there is no final commit step. When the popup is shown, Set copies
 * the stored values to the widget, connects the clicks and has the row resize its buttons.
 */
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "ui/framework/popups/behaviours/PopupPositionBehaviours.h"

#include <utility>

namespace Ui::Popup {

void ButtonPopupBlock::SetType(EPopupButtonType type) {
    switch (type) {
    case EPopupButtonType::Button:
        _type = EPopupBlock::Button;
        return;
    case EPopupButtonType::PriceButton:
        _type = EPopupBlock::PriceButton;
        return;
    case EPopupButtonType::IconButton:
        _type = EPopupBlock::IconButton;
        return;
    case EPopupButtonType::DiscountButton:
        _type = EPopupBlock::DiscountButton;
        return;
    case EPopupButtonType::LastBigButton:
        _type = EPopupBlock::LastBigButton;
        return;
    case EPopupButtonType::AdvertiseButtonWithIcon:
        _type = EPopupBlock::AdvertiseButtonWithIcon;
        return;
    }
    // The switch has no default, so a number cast to the enum that matches no case ends up here,
    // and _type keeps its earlier value.
    throw Platform::ArgumentOutOfRangeException("type", "Not a popup button type: " +
                                                            std::to_string(static_cast<std::int32_t>(type)));
}

void ButtonPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour* parent) {
    // These values are written on every call, even when the builder never set them, so nothing
    // from an earlier use of the widget remains in them. An unset StringValue is written as an
    // empty string.
    widget.ReplaceButtonStyle(Style);
    widget.ReplaceLevel(Count);
    widget.ReplaceIconId(Icon);
    widget.ReplaceBoolean(ColorizeIcon);
    widget.ReplaceFlag(Flag);
    widget.ReplaceString(StringValue.value_or(std::string()));
    PopupBlocks::Open(Gate);
    PopupBlocks::Subscribe(widget, Actions, Gate);
    // A parent that is null or not a button place throws here, after the clicks are already
    // subscribed. Set is virtual, so a row of the big-last kind applies its own widths.
    PopupBlocks::Container<PopupButtonPositionBehaviour>(parent, "ButtonPopupBlock", "PopupButtonPositionBehaviour")
        .Set();
    // Without a caption the widget keeps the one it had, and its sound with it.
    if (Label.IsEmpty()) return;
    PopupBlocks::SetText(widget, Label);
    if (SoundId != Audio::SoundId::None()) widget.ReplaceSound(SoundId);
}

ButtonPopupBuilder& ButtonPopupBuilder::SetAction(PopupAction action) {
    // Actions are appended behind the close that AddButton put first, so they run after it, in the
    // order they were added. Each must hold a callable, since invoking an empty std::function
    // throws.
    _block.Actions.push_back(std::move(action));
    return *this;
}

ButtonPopupBuilder& ButtonPopupBuilder::SetLabel(std::string labelKey, bool isValue) {
    _block.Label = {std::move(labelKey), isValue};
    return *this;
}

ButtonPopupBuilder& ButtonPopupBuilder::SetString(std::string value) {
    _block.StringValue = std::move(value);
    return *this;
}

ButtonPopupBuilder& ButtonPopupBuilder::SetStyle(Ui::Styles::EUiButtonType style) {
    _block.Style = style;
    return *this;
}

ButtonPopupBuilder& ButtonPopupBuilder::SetCount(std::int32_t count) {
    _block.Count = count;
    return *this;
}

ButtonPopupBuilder& ButtonPopupBuilder::SetIcon(std::string iconId) {
    _block.Icon = std::move(iconId);
    return *this;
}

ButtonPopupBuilder& ButtonPopupBuilder::SetDiscount(Ecs::Offers::EDiscount discount) {
    // This writes the same field as SetIcon, so whichever of the two is called last decides the
    // icon.
    _block.Icon = "Discount." + Ecs::Offers::ToName(discount);
    return *this;
}

ButtonPopupBuilder& ButtonPopupBuilder::ColorizeIcon(bool colorizeIconAsText) {
    _block.ColorizeIcon = colorizeIconAsText;
    return *this;
}

ButtonPopupBuilder& ButtonPopupBuilder::SetFlag(bool value) {
    _block.Flag = value;
    return *this;
}

ButtonPopupBuilder& ButtonPopupBuilder::SetSoundId(Audio::SoundId value) {
    _block.SoundId = std::move(value);
    return *this;
}

ButtonPopupBuilder ButtonPopupBlockBuilderExtension::AddButton(IPopupBuilder& self, EPopupButtonType type,
                                                               EButtonBlockPosition position) {
    auto block = std::make_shared<ButtonPopupBlock>();
    block->Position = position;
    // The close has to be the first action, because Subscribe treats index 0 of a gated block as
    // the one that runs on every press.
    block->Actions.push_back(PopupBlocks::CloseAction(self));
    block->Gate = PopupBlocks::PressGate(self);
    // An unknown type throws before the block is added, so the popup's list of blocks stays
    // unchanged.
    block->SetType(type);
    // The returned builder holds only a reference to the block. The popup's data owns it from here
    // on, so the builder must not be used after that data has let the block go.
    return {self, PopupBlocks::Add(self, std::move(block))};
}

} // namespace Ui::Popup
