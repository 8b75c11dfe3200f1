#pragma once

#include "creatures/keys/ViewReferences.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.AnimationClipWithDurationComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AnimationClipWithDurationComponentMembers : Fields {
    using Fields::Clip;
    using Fields::Duration;
    using Fields::Name;

    std::string ToString(std::string_view) const override { return "AnimationClipWithDuration[" + Name + "]"; }
};

} // namespace Ecs::Games
