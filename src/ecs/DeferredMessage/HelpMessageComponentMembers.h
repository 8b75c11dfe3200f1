#pragma once

#include "core/text/EnumText.h"
#include "platform/ecs/Component.h"
#include "ui/guidance/keys/EHelpMessageType.h"

#include <string>
#include <string_view>

namespace Ecs::DeferredMessage {

// The hand-written members of Ecs.DeferredMessage.HelpMessageComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct HelpMessageComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        static constexpr ::Ecs::Keys::EnumMember members[] = {
            {0, "Raids"}, {1, "Radio"}, {2, "Burglar"}, {3, "Nests"}, {4, "Convoy"}, {5, "Pet"}, {6, "StealthAttack"}};
        return "HelpMessage[" + ::Ecs::Keys::EnumText(static_cast<std::int64_t>(Type), members) + "]";
    }
};

} // namespace Ecs::DeferredMessage
