#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Checked readers of the fields of a record's JSON text: a value of the wrong kind or out of range
// is refused with Platform::DataException naming the record and the field.
namespace Saves::JsonFields {

using Json = nlohmann::ordered_json;

[[noreturn]] void Refuse(std::string_view record, std::string_view field, std::string_view why);
const Json* Member(const Json& object, std::string_view field);

std::int32_t Int(const Json& value, std::string_view record, std::string_view field);
std::int64_t Long(const Json& value, std::string_view record, std::string_view field);
// Beyond the float range a value is the infinity of its sign, never an undefined narrowing.
float Float(const Json& value, std::string_view record, std::string_view field);
double Double(const Json& value, std::string_view record, std::string_view field);
bool Bool(const Json& value, std::string_view record, std::string_view field);
std::string String(const Json& value, std::string_view record, std::string_view field);
// An id object as the engine writes one: {"_value": text}.
std::string IdValue(const Json& value, std::string_view record, std::string_view field);
// The same, where a null text reads as the empty one: the game writes an id it never set that way.
std::string NullableIdValue(const Json& value, std::string_view record, std::string_view field);
// The id object of text.
Json IdJson(const std::string& text);
// The number itself, or fallback for a NaN or an infinity: JSON writes those as null, which no
// reader takes for a number, so one bad value would cost the player the whole record.
double Finite(double value, double fallback);
// The double whose shortest text is the float's own, so 0.1f is written as 0.1.
double ShortestDouble(float value);

// The value itself when it is an object; refused otherwise.
const Json& Object(const Json& value, std::string_view record, std::string_view field);

// Reads a field that is present; a missing key keeps the default.
template <typename TRead>
void ReadField(const Json& object, std::string_view field, TRead&& read) {
    if (const Json* value = Member(object, field)) read(*value);
}

// Reads each element of an array field with `read`.
template <typename TRead>
void ReadArray(const Json& value, std::string_view record, std::string_view field, TRead&& read) {
    if (!value.is_array()) Refuse(record, field, "is not a list");
    for (const Json& element : value) read(element);
}

// A list field of records, each read with its from_json: a missing key keeps `list` as it is.
template <typename TRecord>
void ReadRecords(const Json& object, std::string_view record, std::string_view field, std::vector<TRecord>& list) {
    ReadField(object, field, [&](const Json& value) {
        ReadArray(value, record, field, [&](const Json& element) { list.push_back(element.get<TRecord>()); });
    });
}

// A list of records, each written with its to_json.
template <typename TRecord>
Json RecordsJson(const std::vector<TRecord>& list) {
    Json json = Json::array();
    for (const TRecord& element : list) json.push_back(Json(element));
    return json;
}

// A dictionary in its stored form, {"_keys": [...], "_values": [...]} paired by index, read into
// `map` (which has Set) with `readKey` and `readValue`. A missing list reads as empty, lists of
// different lengths are refused, and a repeated key keeps the later value.
template <typename TMap, typename TReadKey, typename TReadValue>
void ReadDictionary(const Json& value, std::string_view record, std::string_view field, TMap& map, TReadKey&& readKey,
                    TReadValue&& readValue) {
    Object(value, record, field);
    static const Json empty = Json::array();
    const Json* keys = Member(value, "_keys");
    const Json* values = Member(value, "_values");
    if (keys == nullptr) keys = &empty;
    if (values == nullptr) values = &empty;
    if (!keys->is_array() || !values->is_array()) Refuse(record, field, "does not hold two lists");
    if (keys->size() != values->size()) Refuse(record, field, "pairs a different number of keys and values");
    for (std::size_t i = 0; i < keys->size(); ++i) map.Set(readKey((*keys)[i]), readValue((*values)[i]));
}

} // namespace Saves::JsonFields
