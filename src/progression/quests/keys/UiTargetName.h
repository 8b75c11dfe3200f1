#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Ecs::Quests {

// An interface element by its dotted name ("Root.Hud.BloodPanel"), which quest guidance highlights.
struct UiTargetName : Gaming::AId<UiTargetName, std::string> {
    using AId::AId;
    operator const std::string&() const { return Value(); }
};

} // namespace Ecs::Quests
