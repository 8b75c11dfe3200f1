/*
 * Adds the popup's closing parts and connects their taps to lists of actions. A close button puts
 * two blocks into the popup, a cross and a background, which share one gate and both start with
 * the close action; the builder then writes the feature's actions to both. A background added
 * alone gets neither the gate nor the close action.
 */
#include "ui/framework/popups/blocks/ClosePopupBlock.h"

#include "ecs/Dudero/DuderoEntity.h"

#include <utility>

namespace Ui::Popup {

void ClosePopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour*) {
    widget.isVisible(ShowButton);
    PopupBlocks::Open(Gate);
    PopupBlocks::Subscribe(widget, Actions, Gate);
}

void BackgroundPopupBlock::Set(DuderoEntity& widget, APopupPositionBehaviour*) {
    PopupBlocks::Open(Gate);
    PopupBlocks::Subscribe(widget, Actions, Gate);
}

// Takes a const reference because the action is copied into two lists; moving it into the first
// would leave the second with a moved-from action.
ClosePopupBuilder& ClosePopupBuilder::SetAction(const PopupAction& action) {
    _block.Actions.push_back(action);
    _background.Actions.push_back(action);
    return *this;
}

ClosePopupBuilder& ClosePopupBuilder::ShowButton(bool showButton) {
    _block.ShowButton = showButton;
    return *this;
}

BackgroundPopupBuilder& BackgroundPopupBuilder::SetAction(PopupAction action) {
    _block.Actions.push_back(std::move(action));
    return *this;
}

ClosePopupBuilder ClosePopupBlockBuilderExtension::AddCloseButton(IPopupBuilder& self, bool isVisible,
                                                                  ECloseButtonBlockPosition position) {
    std::shared_ptr<PopupPressGate> gate = PopupBlocks::PressGate(self);
    auto block = std::make_shared<ClosePopupBlock>();
    block->Position = position;
    // The close action goes in first, so actions added later through SetAction come after it in
    // the list.
    block->Actions.push_back(PopupBlocks::CloseAction(self));
    block->Gate = gate;
    ClosePopupBlock& close = PopupBlocks::Add(self, std::move(block));
    auto background = std::make_shared<BackgroundPopupBlock>();
    background->Actions.push_back(PopupBlocks::CloseAction(self));
    background->Gate = gate;
    ClosePopupBuilder builder(self, close, PopupBlocks::Add(self, std::move(background)));
    builder.ShowButton(isVisible);
    return builder;
}

BackgroundPopupBuilder BackgroundBlockBuilderExtension::AddBackground(IPopupBuilder& self) {
    return {self, PopupBlocks::Add(self, std::make_shared<BackgroundPopupBlock>())};
}

} // namespace Ui::Popup
