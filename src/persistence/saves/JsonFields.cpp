/*
 * Turns single JSON values into typed C++ values and prepares floating-point numbers and ids for
 * writing. The readers check the kind of a value before converting it and leave through Refuse,
 * which throws, so a caller never gets a half-converted value. Int narrows what Long accepted and
 * Float narrows what Double accepted. Nothing here keeps state.
 */
#include "persistence/saves/JsonFields.h"

#include "platform/core/Exception.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Saves::JsonFields {

void Refuse(std::string_view record, std::string_view field, std::string_view why) {
    throw Platform::DataException(std::string(record) + ": \"" + std::string(field) + "\" " + std::string(why));
}

// Null means the key is missing; a key holding a JSON null still gives a pointer. The pointer
// refers into object, so it must not outlive it.
const Json* Member(const Json& object, std::string_view field) {
    const auto it = object.find(field);
    return it == object.end() ? nullptr : &*it;
}

const Json& Object(const Json& value, std::string_view record, std::string_view field) {
    if (!value.is_object()) Refuse(record, field, "is not an object");
    return value;
}

std::int64_t Long(const Json& value, std::string_view record, std::string_view field) {
    // Unsigned values go first because is_number_integer is true for them too, and a plain get
    // would wrap: 9223372036854775808 would come out negative instead of being refused.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            Refuse(record, field, "is out of range");
        return static_cast<std::int64_t>(value.get<std::uint64_t>());
    }
    if (!value.is_number_integer()) Refuse(record, field, "is not a whole number");
    return value.get<std::int64_t>();
}

std::int32_t Int(const Json& value, std::string_view record, std::string_view field) {
    const std::int64_t number = Long(value, record, field);
    // 3000000000 passes Long and is refused here, before the cast could change it.
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        Refuse(record, field, "is out of range");
    return static_cast<std::int32_t>(number);
}

float Float(const Json& value, std::string_view record, std::string_view field) {
    const double number = Double(value, record, field);
    if (number > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (number < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(number);
}

double Double(const Json& value, std::string_view record, std::string_view field) {
    if (!value.is_number()) Refuse(record, field, "is not a number");
    return value.get<double>();
}

bool Bool(const Json& value, std::string_view record, std::string_view field) {
    if (!value.is_boolean()) Refuse(record, field, "is not true or false");
    return value.get<bool>();
}

std::string String(const Json& value, std::string_view record, std::string_view field) {
    if (!value.is_string()) Refuse(record, field, "is not text");
    return value.get<std::string>();
}

std::string IdValue(const Json& value, std::string_view record, std::string_view field) {
    const Json* id = value.is_object() ? Member(value, "_value") : nullptr;
    if (id == nullptr || !id->is_string()) Refuse(record, field, "is not an object holding \"_value\" text");
    return id->get<std::string>();
}

std::string NullableIdValue(const Json& value, std::string_view record, std::string_view field) {
    if (value.is_object()) {
        // Only an explicit null reads as empty; an object without "_value" falls through to
        // IdValue and is refused.
        const Json* text = Member(value, "_value");
        if (text != nullptr && text->is_null()) return std::string{};
    }
    return IdValue(value, record, field);
}

Json IdJson(const std::string& text) { return Json{{"_value", text}}; }

double Finite(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

double ShortestDouble(float value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    // Widening 0.1f directly gives 0.10000000149011612. Its shortest text is "0.1", and reading
    // that back as a double gives the 0.1 that is then written.
    const auto written = std::to_chars(text, text + sizeof text, value);
    double widened = value;
    std::from_chars(text, written.ptr, widened);
    return widened;
}

} // namespace Saves::JsonFields
