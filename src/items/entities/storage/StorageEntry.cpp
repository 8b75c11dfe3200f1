/*
 * Turns the saved entries into JSON and back through nlohmann's to_json and from_json hooks.
 * Writing sends each entry through Write. Reading checks presence, kind and range of the values it
 * takes, and the first mismatch ends in Damaged, which throws. The result is built in a local
 * value, so the caller's entries change only once the whole list has passed.
 */
#include "items/entities/storage/StorageEntry.h"

#include "platform/core/Exception.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>

namespace Trade {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Damaged(const std::string& what) { throw Platform::DataException("[StorageEntries] " + what); }

const Json& Field(const Json& object, const char* name) {
    const auto found = object.find(name);
    // Damaged does not return, so the iterator is dereferenced only when the field was found.
    if (found == object.end()) Damaged(std::string("no field ") + name);
    return *found;
}

bool ReadBool(const Json& object, const char* name) {
    const Json& value = Field(object, name);
    if (!value.is_boolean()) Damaged(std::string(name) + " is not a bool");
    return value.get<bool>();
}

std::int32_t ReadInt(const Json& object, const char* name) {
    const Json& value = Field(object, name);
    if (!value.is_number_integer()) Damaged(std::string(name) + " is not an integer");
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    // The library can hold an integer as signed or unsigned, and is_number_integer accepts both.
    // The unsigned form is compared unsigned: 18446744073709551615 taken as int64 would become -1
    // and pass.
    const bool inRange = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                             : value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
    if (!inRange) Damaged(std::string(name) + " is outside the 32-bit range");
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

Zelk::Storekeeper::ItemId ReadItem(const Json& object) {
    const Json& wrapper = Field(object, "Item");
    if (!wrapper.is_object()) Damaged("Item is not an object");
    const Json& value = Field(wrapper, "_value");
    // Null is how Write stores an entry without an item, so it reads back as an empty id; a
    // missing _value is still an error.
    if (value.is_null()) return {};
    if (!value.is_string()) Damaged("Item._value is not a string");
    return Zelk::Storekeeper::ItemId(value.get<std::string>());
}

Json Write(const StorageEntry& entry) {
    Json json = Json::object();
    // The braced name and value pair becomes an object, so an Id of 7 gives {"_value": 7}. An
    // ordered_json keeps insertion order, so the order of these assignments is the order in the
    // save.
    json["Id"] = Json{{"_value", static_cast<std::int32_t>(entry.Id)}};
    json["Item"] = Json{{"_value", entry.Item.HasValue() ? Json(entry.Item.Value()) : Json(nullptr)}};
    json["IsSuspended"] = entry.IsSuspended;
    json["IsClaimable"] = entry.IsClaimable;
    json["Quantity"] = entry.Quantity;
    json["IsLatest"] = entry.IsLatest;
    json["IsNew"] = entry.IsNew;
    return json;
}

} // namespace

void to_json(nlohmann::ordered_json& json, const StorageEntries& entries) {
    json = Json::object();
    Json list = Json::array();
    for (const StorageEntry& entry : entries.List) list.push_back(Write(entry));
    json["List"] = std::move(list);
    json["LatestId"] = entries.LatestId;
}

void from_json(const nlohmann::ordered_json& json, StorageEntries& entries) {
    if (!json.is_object()) Damaged("not an object");
    const Json& list = Field(json, "List");
    if (!list.is_array()) Damaged("List is not an array");
    StorageEntries read;
    read.List.reserve(list.size());
    for (const Json& element : list) {
        if (!element.is_object()) Damaged("an entry is not an object");
        StorageEntry entry;
        entry.Item = ReadItem(element);
        entry.IsSuspended = ReadBool(element, "IsSuspended");
        entry.IsClaimable = ReadBool(element, "IsClaimable");
        entry.Quantity = ReadInt(element, "Quantity");
        entry.IsNew = ReadBool(element, "IsNew");
        read.List.push_back(std::move(entry));
    }
    // Nothing above throws past this point, so a damaged save leaves the old entries whole.
    // LatestId is replaced too, by the default 0 of the fresh value.
    entries = std::move(read);
}

} // namespace Trade
