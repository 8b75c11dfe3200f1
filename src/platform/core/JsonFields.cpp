/*
 * Typed lookups on JSON objects, turning a missing or mistyped field into a DataException raised
 * through Fail. They share one shape: find the key, settle absence by a default or a complaint,
 * check the stored type, then convert. Checking first keeps the JSON library's own type errors
 * from reaching the caller.
 */
#include "platform/core/JsonFields.h"

#include <cmath>
#include <limits>

namespace Platform::Json {

using Json = nlohmann::json;

void FieldReader::Fail(const std::string& what) const {
    throw DataException(std::string(_tag) + " " + std::string(_file) + (_entry.empty() ? "" : ", " + _entry) + ": " +
                        what);
}

// A found array belongs to object, so the reference lasts only as long as that does; absence
// returns the shared static array instead.
const Json& FieldReader::List(const Json& object, const char* key) const {
    static const Json empty = Json::array();
    const auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) Fail(std::string("\"") + key + "\" is not an array");
    return *it;
}

const Json& FieldReader::Object(const Json& value, const char* what) const {
    if (!value.is_object()) Fail(std::string(what) + " is not an object");
    return value;
}

std::string FieldReader::Text(const Json& object, const char* key, bool required) const {
    const auto it = object.find(key);
    // Only a missing key counts as absent: a null under the key fails the string check below, even
    // when required is false.
    if (it == object.end()) {
        if (required) Fail(std::string("\"") + key + "\" is missing");
        return {};
    }
    if (!it->is_string()) Fail(std::string("\"") + key + "\" is not a string");
    return it->get<std::string>();
}

float FieldReader::Number(const Json& object, const char* key, std::optional<float> fallback) const {
    const auto it = object.find(key);
    if (it == object.end()) {
        if (!fallback) Fail(std::string("\"") + key + "\" is missing");
        return *fallback;
    }
    if (!it->is_number()) Fail(std::string("\"") + key + "\" is not a number");
    const double value = it->get<double>();
    // Checked while still a double, because converting one beyond float's range is undefined: 1e39
    // is refused here, while 0.1 is merely rounded by the cast.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        Fail(std::string("\"") + key + "\" is not a finite number");
    }
    return static_cast<float>(value);
}

int FieldReader::Integer(const Json& object, const char* key, std::optional<int> fallback) const {
    const auto it = object.find(key);
    if (it == object.end()) {
        if (!fallback) Fail(std::string("\"") + key + "\" is missing");
        return *fallback;
    }
    // Goes by how the number was stored: 3 passes, but 3.0 was parsed as floating point and is
    // refused.
    if (!it->is_number_integer()) Fail(std::string("\"") + key + "\" is not a whole number");
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        Fail(std::string("\"") + key + "\" is out of range");
    return static_cast<int>(value);
}

bool FieldReader::Flag(const Json& object, const char* key) const {
    const auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_boolean()) Fail(std::string("\"") + key + "\" is not a boolean");
    return it->get<bool>();
}

Vector3 FieldReader::Vector(const Json& object, const char* key) const {
    const auto it = object.find(key);
    if (it == object.end()) return {};
    const Json& list = *it;
    if (!list.is_array() || list.size() != 3) Fail(std::string("\"") + key + "\" is not a list of 3 numbers");
    float v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        // Number looks up by key, so each element is wrapped in a one-member object to get the
        // same checks.
        const Json wrapped = {{"value", list[i]}};
        v[i] = Number(wrapped, "value");
    }
    return {v[0], v[1], v[2]};
}

} // namespace Platform::Json
