#pragma once

#include "progression/dialogues/language/talmis/DialogueNode.h"

#include <cstdint>
#include <memory>

namespace Dialogs {

// Where a shown or running dialogue stands, and the choice waiting to be taken.
class DialoguePanelState {
public:
    static constexpr std::int32_t NoOption = -2;
    static constexpr std::int32_t CloseOption = -1;

    bool IsActive = false;
    bool IsClose = false;
    // A reward list was drawn during the current redraw.
    bool IsReward = false;
    bool NeedRedraw = false;
    // -2 none, -1 close, 0 or more the index of a reply of the current node.
    std::int32_t Option = NoOption;
    // None before a run, after a failed run and after closing.
    std::shared_ptr<Orvantis::Languages::Talmis::Node> Current;

    void Clear() {
        Current.reset();
        IsActive = false;
        IsClose = false;
        IsReward = false;
        NeedRedraw = true;
        Option = NoOption;
    }
};

} // namespace Dialogs
