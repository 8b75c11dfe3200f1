#pragma once

#include "platform/core/Exception.h"
#include "ui/framework/popups/APopupPositionBehaviour.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/keys/IPopupBlock.h"
#include "ui/framework/popups/keys/PopupData.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ui::Windows {
struct PopupText;
}

namespace Ui::Popup {

using PopupAction = std::function<void()>;
using PopupActions = std::vector<PopupAction>;

// What the blocks share: adding one to the popup being built, the close action, the actions a
// press runs, and the checked reach from a block to its container and its widget.
namespace PopupBlocks {

// The popup being built; throws while the builder builds none.
PopupData& Building(IPopupBuilder& self);

template <class TBlock>
TBlock& Add(IPopupBuilder& self, std::shared_ptr<TBlock> block) {
    TBlock& added = *block;
    Building(self).Blocks.push_back(std::move(block));
    return added;
}

// A new block of that kind at the position.
template <class TBlock, class TPosition>
TBlock& AddPlaced(IPopupBuilder& self, TPosition position) {
    auto block = std::make_shared<TBlock>();
    block->Position = position;
    return Add(self, std::move(block));
}

// Goes back from the popup window.
PopupAction CloseAction(IPopupBuilder& self);
// The popup's gate of its closing blocks, made with the first.
std::shared_ptr<PopupPressGate> PressGate(IPopupBuilder& self);

// Subscribes each action to the widget's clicks, in order. With a gate the first action is the
// close: it always runs, and the others run only on the showing's first press of a closing block.
void Subscribe(DuderoEntity& widget, const PopupActions& actions, const std::shared_ptr<PopupPressGate>& gate);
// A new showing of the gate's popup: its next press acts again.
void Open(const std::shared_ptr<PopupPressGate>& gate);

// LocalizationValue for a value, else LocalizationKey.
void SetText(DuderoEntity& widget, const Ui::Windows::PopupText& text);

[[noreturn]] void WrongContainer(std::string_view block, std::string_view expected);
[[noreturn]] void MissingWidget(std::string_view block, std::string_view expected);
// The widget's object; throws for an element without one.
Platform::Engine::SceneObject& WidgetObject(DuderoEntity& widget, std::string_view block);

// The container as the class the block needs; anything else is an asset that pairs them wrongly.
template <class TContainer>
TContainer& Container(APopupPositionBehaviour* parent, std::string_view block, std::string_view expected) {
    auto* container = dynamic_cast<TContainer*>(parent);
    if (container == nullptr) WrongContainer(block, expected);
    return *container;
}

template <class TWidget>
TWidget& Widget(DuderoEntity& widget, std::string_view block, std::string_view expected) {
    auto* behaviour = WidgetObject(widget, block).GetBehaviour<TWidget>();
    if (behaviour == nullptr) MissingWidget(block, expected);
    return *behaviour;
}

} // namespace PopupBlocks

// A block builder's common part: the popup builder it hands back and the block it fills.
template <class TBlock>
class APopupBlockBuilder {
public:
    APopupBlockBuilder(IPopupBuilder& parent, TBlock& block) : _parent(parent), _block(block) {}

    IPopupBuilder& Apply() const { return _parent; }
    TBlock& Block() const { return _block; }

protected:
    IPopupBuilder& _parent;
    TBlock& _block;
};

} // namespace Ui::Popup
