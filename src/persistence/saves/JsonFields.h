#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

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
// The double whose shortest text is the float's own, so 0.1f is written as 0.1.
double ShortestDouble(float value);

// Reads a field that is present; a missing key keeps the default.
template <typename TRead>
void ReadField(const Json& object, std::string_view field, TRead&& read) {
    if (const Json* value = Member(object, field)) read(*value);
}

} // namespace Saves::JsonFields
