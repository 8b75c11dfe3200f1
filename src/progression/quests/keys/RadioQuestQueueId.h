#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Ecs::Quests {

// The id of a radio queue entry.
struct RadioQuestQueueId : Gaming::AId<RadioQuestQueueId, std::string> {
    using AId::AId;
    operator const std::string&() const { return Value(); }
};

// The id of a radio chest.
struct RadioChestId : Gaming::AId<RadioChestId, std::string> {
    using AId::AId;
    operator const std::string&() const { return Value(); }
};

} // namespace Ecs::Quests

template <>
struct std::hash<Ecs::Quests::RadioQuestQueueId> {
    std::size_t operator()(const Ecs::Quests::RadioQuestQueueId& id) const { return id.Hash(); }
};
template <>
struct std::hash<Ecs::Quests::RadioChestId> {
    std::size_t operator()(const Ecs::Quests::RadioChestId& id) const { return id.Hash(); }
};
