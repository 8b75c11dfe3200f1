#pragma once

#include "creatures/sound/keys/Audio/SoundId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::DeferredMessage {

// The hand-written members of Ecs.DeferredMessage.SoundComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SoundComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Sound[" + Value.ToString() + "]"; }
};

} // namespace Ecs::DeferredMessage
