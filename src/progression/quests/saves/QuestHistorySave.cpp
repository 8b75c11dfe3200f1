/*
 * Converts the quest history record to and from JSON, keeping the ids in list order.
 */
#include "progression/quests/saves/QuestHistorySave.h"

#include "persistence/saves/JsonFields.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>

namespace Ecs::Quests {

using namespace ::Saves::JsonFields;

void to_json(Json& json, const QuestHistorySave& save) {
    // Made as an array up front, so an empty history is written as [] and not as null.
    Json quests = Json::array();
    for (const QuestId& id : save.Quests) quests.push_back(IdJson(id.Value()));
    json = Json::object();
    json["Version"] = save.Version;
    json["Quests"] = std::move(quests);
}

void from_json(const Json& json, QuestHistorySave& save) {
    constexpr std::string_view R = "QuestHistorySave";
    Object(json, R, "record");
    // Fields go into a local record first, so an exception halfway leaves save untouched, and a
    // missing field takes the default, not the caller's old value.
    QuestHistorySave read;
    ReadField(json, "Version", [&](const Json& v) { read.Version = Int(v, R, "Version"); });
    ReadField(json, "Quests", [&](const Json& v) {
        ReadArray(v, R, "Quests",
                  [&](const Json& element) { read.Quests.emplace_back(NullableIdValue(element, R, "Quests")); });
    });
    save = std::move(read);
}

} // namespace Ecs::Quests
