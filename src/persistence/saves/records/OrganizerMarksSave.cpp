/*
 * Converts the organizer marks between a list of entries and JSON. Both readers fill a local
 * object and assign it to the target as their last step, so a refused value leaves the target as
 * it was. The list reader uses the entry reader for each element, so one bad entry refuses the
 * whole record.
 */
#include "persistence/saves/records/OrganizerMarksSave.h"

#include "persistence/saves/JsonFields.h"
#include "platform/core/Exception.h"

#include <string>
#include <string_view>

namespace Saves {

using namespace JsonFields;
using Ecs::Shared::EHudOrganizerButton;

// Gives a saver the full list to mark, in the order of TypesList.
OrganizerMarksSave::OrganizerMarksSave() {
    Entries.reserve(TypesList.size());
    for (const EHudOrganizerButton type : TypesList) Entries.push_back(OrganizerMarksEntry{type});
}

// Returns a reference into Entries, which is valid only until that vector is resized or replaced.
// A list read from storage may lack a type, so the throw can be reached even for a member of
// TypesList.
OrganizerMarksEntry& OrganizerMarksSave::GetEntry(EHudOrganizerButton type) {
    for (OrganizerMarksEntry& entry : Entries) {
        if (entry.Type == type) return entry;
    }
    throw Platform::Exception("No entry for [" + ToString(type) + "]");
}

void to_json(Json& json, const OrganizerMarksEntry& entry) {
    json = Json::object();
    json["Type"] = static_cast<std::int32_t>(entry.Type);
    json["IsMarked"] = entry.IsMarked;
    json["HasCounter"] = entry.HasCounter;
    json["Counter"] = entry.Counter;
}

void from_json(const Json& json, OrganizerMarksEntry& entry) {
    constexpr std::string_view R = "OrganizerMarksEntry";
    if (!json.is_object()) Refuse(R, "record", "is not an object");
    OrganizerMarksEntry read;
    ReadField(json, "Type", [&](const Json& v) {
        const std::int32_t type = Int(v, R, "Type");
        // A number that names no button would put a mark on nothing the HUD can show or clear.
        if (type < static_cast<std::int32_t>(EHudOrganizerButton::Inventory) ||
            type > static_cast<std::int32_t>(EHudOrganizerButton::Building)) {
            Refuse(R, "Type", std::to_string(type) + " names no organizer button");
        }
        // The cast comes after the range check, so Type holds a value from Inventory to Building.
        // Building is accepted here although a new record has no entry for it.
        read.Type = static_cast<EHudOrganizerButton>(type);
    });
    ReadField(json, "IsMarked", [&](const Json& v) { read.IsMarked = Bool(v, R, "IsMarked"); });
    ReadField(json, "HasCounter", [&](const Json& v) { read.HasCounter = Bool(v, R, "HasCounter"); });
    ReadField(json, "Counter", [&](const Json& v) { read.Counter = Int(v, R, "Counter"); });
    entry = read;
}

void to_json(Json& json, const OrganizerMarksSave& save) {
    Json list = Json::array();
    for (const OrganizerMarksEntry& entry : save.Entries) list.push_back(Json(entry));
    json = Json::object();
    json["Entries"] = std::move(list);
}

void from_json(const Json& json, OrganizerMarksSave& save) {
    constexpr std::string_view R = "OrganizerMarksSave";
    if (!json.is_object()) Refuse(R, "record", "is not an object");
    OrganizerMarksSave read;
    ReadField(json, "Entries", [&](const Json& v) {
        // The new record already holds seven entries; without the clear, seven stored ones would
        // be appended to make fourteen. It runs only when the key is present: {} keeps the seven
        // unmarked entries, while {"Entries": []} leaves none.
        read.Entries.clear();
        ReadArray(v, R, "Entries",
                  [&](const Json& element) { read.Entries.push_back(element.get<OrganizerMarksEntry>()); });
    });
    save = read;
}

} // namespace Saves
