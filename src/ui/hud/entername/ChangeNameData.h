#pragma once

// What a caller hands the name entry, and what it hands back.

#include "ui/framework/popups/keys/PopupFillEnums.h"

#include <functional>
#include <string>
#include <utility>

namespace Ui::EnterName {

struct EnterNameResult {
    bool IsAccepted = false;
    std::string Value;
};

// Whose name is entered, the name it has now, what to call with the outcome and how the window
// closes on accepting.
struct ChangeNameData {
    ChangeNameData(std::string target, std::string currentName, std::function<void(const EnterNameResult&)> action,
                   Organizers::ECloseType closeType)
        : Target(std::move(target)), CurrentName(std::move(currentName)), Action(std::move(action)),
          CloseType(closeType) {}

    std::string Target;
    std::string CurrentName;
    std::function<void(const EnterNameResult&)> Action;
    Organizers::ECloseType CloseType = Organizers::ECloseType::None;
};

} // namespace Ui::EnterName
