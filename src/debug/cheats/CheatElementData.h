#pragma once

#include "platform/engine/SceneObject.h"

#include <functional>
#include <optional>
#include <string>

namespace Ui::Cheats {

// True: the element may be shown.
using ShowCondition = std::function<bool()>;

// One element a cheat drew (a group or a button) and what decides whether it shows. The object is
// held by handle: a popup's content is destroyed while its records stay.
struct CheatElementData {
    Platform::Engine::Ref<Platform::Engine::SceneObject> SceneObject;
    bool Request = false;
    // The cheat that drew it; none when no cheat was set.
    std::optional<std::string> Family;
    ShowCondition Condition;

    std::string ToString() const;
    // Flips the request and shows or hides the object to match.
    void Toggle();
};

} // namespace Ui::Cheats
