#pragma once

#include "ui/framework/popups/keys/IPopupBlock.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui::Popup {

// What the closing blocks of one showing share: once one of them has run, the feature actions of
// the others (and its own, on a second press) are skipped, so a tap repeated before the popup has
// gone does not act twice. Each showing starts unpressed.
struct PopupPressGate {
    bool Pressed = false;
    // Whether the press now running is the showing's first.
    bool Armed = false;
};

// One popup's description: its blocks, in the order their widgets are taken and named. The
// builder hands it to the window or to a deferred message by shared reference; nothing copies it.
struct PopupData {
    std::vector<std::shared_ptr<IPopupBlock>> Blocks;
    // Made with the first closing block; none for a popup without one.
    std::shared_ptr<PopupPressGate> PressGate;

    // "[Icon][Text]..." from the blocks' kinds, or "PopupBlocks is empty!". The text is built in
    // one buffer that every call reuses, so it grows once and then allocates only the result.
    std::string ToString() const {
        if (Blocks.empty()) return "PopupBlocks is empty!";
        static std::string builder;
        builder.clear();
        for (const std::shared_ptr<IPopupBlock>& block : Blocks) {
            builder += '[';
            builder += block != nullptr ? Ui::Popup::ToString(block->Type()) : std::string("Null");
            builder += ']';
        }
        return builder;
    }
};

} // namespace Ui::Popup
