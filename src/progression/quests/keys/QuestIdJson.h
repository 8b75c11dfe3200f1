#pragma once

// A quest id in stored JSON records: {"_value": "Quest.Base.FirstFire"}.

#include "platform/core/Exception.h"
#include "progression/quests/keys/QuestId.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Ecs::Quests {

inline void to_json(nlohmann::json& json, const QuestId& id) { json = nlohmann::json{{"_value", id.Value()}}; }

// A stored null text reads as Null, as the game wrote it for a quest it had not set.
inline void from_json(const nlohmann::json& json, QuestId& id) {
    const auto value = json.is_object() ? json.find("_value") : json.end();
    if (!json.is_object() || value == json.end() || !(value->is_string() || value->is_null()))
        throw Platform::DataException("A quest id must be an object with a text \"_value\", found " +
                                      std::string(json.type_name()));
    id = value->is_null() ? QuestId::Null() : QuestId(value->get<std::string>());
}

} // namespace Ecs::Quests
