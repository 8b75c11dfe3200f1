/*
 * Creates the text and countdown blocks of a popup and fills their widgets from them. AddLabel and
 * AddTimer make a block, hand it to the popup through PopupBlocks::Add and return a builder, whose
 * setters only store values in the block and return the builder for chaining. The widget gets
 * those values when Set runs, so a setter called after that does not reach a widget already
 * filled. Both Set methods throw when a part they must dereference is absent.
 */
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/popups/behaviours/PopupPositionBehaviours.h"
#include "ui/framework/popups/widgets/PopupWidgets.h"
#include "ui/framework/styles/UiColoredBehaviour.h"

#include <utility>

namespace Ui::Popup {

namespace {
constexpr Platform::Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
}

void TextPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour* parent) {
    PopupBlocks::SetText(widget, Label);
    auto& container =
        PopupBlocks::Container<PopupTextPositionBehaviour>(parent, "TextPopupBlock", "PopupTextPositionBehaviour");
    auto& text = PopupBlocks::Widget<View::TextPopupWidget>(widget, "TextPopupBlock", "TextPopupWidget");
    Platform::Ui::Label* label = text._label.Get();
    // The container takes the label by reference and its owner is asked for the colour behaviour,
    // so a missing label has to stop here.
    if (label == nullptr) throw Platform::Exception("[TextPopupBlock] Its widget has no text");
    container.Set(*label, label->Owner().GetBehaviour<Ui::Styles::UiColoredBehaviour>());
    // The block's own colour goes on after the container has styled the label. The comparison is
    // exact: 0, 0, 0, 0 counts as no colour, while the same black with any alpha above 0 is
    // applied.
    if (Color != Clear) widget.ReplaceColor(Color);
}

LabelPopupBuilder& LabelPopupBuilder::SetLabel(std::string labelKey) {
    _block.Label = {std::move(labelKey), false};
    return *this;
}

LabelPopupBuilder& LabelPopupBuilder::SetString(std::string labelValue) {
    // The flag tells a finished text (true) from a localization key (false). SetLabel and
    // SetString write the same field, so the later call wins.
    _block.Label = {std::move(labelValue), true};
    return *this;
}

LabelPopupBuilder& LabelPopupBuilder::SetColor(const Platform::Color& color) {
    _block.Color = color;
    return *this;
}

LabelPopupBuilder LabelPopupBlockBuilderExtension::AddLabel(IPopupBuilder& self, ETextBlockPosition position) {
    auto block = std::make_shared<TextPopupBlock>();
    block->Position = position;
    return {self, PopupBlocks::Add(self, std::move(block))};
}

void TimerPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour* parent) {
    auto& timer = PopupBlocks::Widget<View::TimerPopupWidget>(widget, "TimerPopupBlock", "TimerPopupWidget");
    if (parent == nullptr) throw Platform::Exception("[TimerPopupBlock] It has no container");
    PopupBlocks::SetText(widget, Label);
    // From now, with the milliseconds, counting the block's seconds down.
    widget.ReplaceTimer(timer.Clock().RealtimeTimestamp(), static_cast<double>(Time), false);
    const Platform::Ui::RectTransform* rect = parent->Owner().GetBehaviour<Platform::Ui::RectTransform>();
    // A container 200 high leaves 140 for the countdown's text; one without a RectTransform counts
    // as 0 high.
    widget.ReplaceFloat((rect != nullptr ? rect->Size().y : 0.0f) - TextMargin);
    widget.ReplaceFlag(Wrapping);
    widget.ReplaceBoolean(AutoClose);
    PopupBlocks::Open(Gate);
    PopupBlocks::Subscribe(widget, Actions, Gate);
    timer.SetText(Text);
}

TimerPopupBuilder& TimerPopupBuilder::SetLabel(std::string key, bool isValue) {
    _block.Label = {std::move(key), isValue};
    return *this;
}

TimerPopupBuilder& TimerPopupBuilder::SetDescription(std::string key, bool isValue) {
    _block.Text = {std::move(key), isValue};
    return *this;
}

TimerPopupBuilder& TimerPopupBuilder::SetTime(std::int32_t time) {
    _block.Time = static_cast<float>(time);
    return *this;
}

TimerPopupBuilder& TimerPopupBuilder::SetWrapping(bool wrapping) {
    _block.Wrapping = wrapping;
    return *this;
}

TimerPopupBuilder& TimerPopupBuilder::SetAutoClose(bool autoClose) {
    _block.AutoClose = autoClose;
    return *this;
}

TimerPopupBuilder TimerPopupBlockBuilderExtension::AddTimer(IPopupBuilder& self, ETimerBlockPosition position) {
    auto block = std::make_shared<TimerPopupBlock>();
    // The close action is in the block from the start, so a timer closes its popup on a press
    // without any setter being called.
    block->Actions.push_back(PopupBlocks::CloseAction(self));
    block->Gate = PopupBlocks::PressGate(self);
    block->Position = position;
    return {self, PopupBlocks::Add(self, std::move(block))};
}

} // namespace Ui::Popup
