#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::DeferredMessage {

// The hand-written members of Ecs.DeferredMessage.KillerComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct KillerComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Killer[" + Value + "]"; }
};

} // namespace Ecs::DeferredMessage
