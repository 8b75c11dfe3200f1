#pragma once

#include "core/text/EnumText.h"
#include "platform/core/Exception.h"
#include "platform/ecs/Component.h"
#include "progression/quests/keys/EQuestType.h"

#include <string>
#include <string_view>

namespace Ecs::Quests {

// The hand-written members of Ecs.Quests.QuestTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct QuestTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override { return "QuestType[" + TypeName(Type) + "]"; }

    // Every kind but the blueprint-tracking entries is a quest of the quest book.
    bool IsQuest() const {
        switch (Type) {
        case ::Ecs::Quests::EQuestType::Regular:
        case ::Ecs::Quests::EQuestType::Daily:
        case ::Ecs::Quests::EQuestType::Npc:
        case ::Ecs::Quests::EQuestType::Radio:
        case ::Ecs::Quests::EQuestType::Incident:
            return true;
        case ::Ecs::Quests::EQuestType::Blueprint:
            return false;
        }
        throw ::Platform::Exception("No type for " + TypeName(Type));
    }
    bool IsBlueprint() const { return Type == ::Ecs::Quests::EQuestType::Blueprint; }
    bool IsNpc() const { return Type == ::Ecs::Quests::EQuestType::Npc; }
    bool IsIncident() const { return Type == ::Ecs::Quests::EQuestType::Incident; }

    static std::string TypeName(::Ecs::Quests::EQuestType type) { return ::Ecs::Quests::ToString(type); }
};

} // namespace Ecs::Quests
