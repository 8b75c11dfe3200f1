#pragma once

#include "core/ids/AId.h"

#include <string>
#include <string_view>

namespace Ecs::Quests {

// A quest's id as the quest table writes it. The table has no null text, so a missing id and the
// empty text are one value, Null.
struct QuestId : Gaming::AId<QuestId, std::string> {
    using AId::AId;

    // No quest: "-1".
    static QuestId None() { return QuestId(std::string(NoneText)); }
    static QuestId Null() { return QuestId(); }

    bool IsNullOrEmpty() const { return Value().empty() || Value() == NoneText; }
    operator const std::string&() const { return Value(); }

    static constexpr std::string_view NoneText = "-1";
};

} // namespace Ecs::Quests

template <>
struct std::hash<Ecs::Quests::QuestId> {
    std::size_t operator()(const Ecs::Quests::QuestId& id) const { return id.Hash(); }
};
