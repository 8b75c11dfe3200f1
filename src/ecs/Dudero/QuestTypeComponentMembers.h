#pragma once

#include "ecs/components/Ecs/Quests/QuestTypeComponent.h"
#include "platform/ecs/Component.h"
#include "progression/quests/keys/EQuestType.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.QuestTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct QuestTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "QuestType[" + ::Ecs::Quests::QuestTypeComponent::TypeName(Type) + "]";
    }
};

} // namespace Ecs::Duderos
