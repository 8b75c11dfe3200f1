#pragma once

#include "persistence/saves/JsonFields.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Ecs::Quests {

// An id in the quest records: {"_value": text}.
inline nlohmann::ordered_json IdJson(const std::string& text) { return nlohmann::ordered_json{{"_value", text}}; }

// The text of a stored id; a null text reads as the empty one, as the game wrote an id it had not set.
inline std::string IdText(const nlohmann::ordered_json& value, std::string_view record, std::string_view field) {
    if (value.is_object()) {
        const nlohmann::ordered_json* text = ::Saves::JsonFields::Member(value, "_value");
        if (text != nullptr && text->is_null()) return std::string{};
    }
    return ::Saves::JsonFields::IdValue(value, record, field);
}

} // namespace Ecs::Quests
