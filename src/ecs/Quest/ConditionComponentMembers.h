#pragma once

#include "platform/ecs/Component.h"
#include "progression/quests/keys/EQuestCondition.h"

#include <string>
#include <string_view>

namespace Ecs::Quests {

// The hand-written members of Ecs.Quests.ConditionComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ConditionComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override { return ::Ecs::Quests::ToString(Type); }
    operator ::Ecs::Quests::EQuestCondition() const { return Type; }
};

} // namespace Ecs::Quests
