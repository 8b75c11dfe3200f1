#pragma once

#include "platform/core/Exception.h"
#include "platform/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Json {

// Reads the fields of one content file's entries, naming the file and the entry in every
// complaint: "[Tag] file, clip "Walk": "length" is missing". Throws DataException.
class FieldReader {
public:
    FieldReader(std::string_view tag, std::string_view fileName) : _tag(tag), _file(fileName) {}

    [[noreturn]] void Fail(const std::string& what) const;
    // The entry that later complaints name; empty for the file itself.
    void Entry(std::string entry) { _entry = std::move(entry); }

    // The array under key, empty when it is absent.
    const nlohmann::json& List(const nlohmann::json& object, const char* key) const;
    const nlohmann::json& Object(const nlohmann::json& value, const char* what) const;
    std::string Text(const nlohmann::json& object, const char* key, bool required = true) const;
    // A finite number that fits a float.
    float Number(const nlohmann::json& object, const char* key, std::optional<float> fallback = std::nullopt) const;
    // A whole number; the fallback when it is absent.
    int Integer(const nlohmann::json& object, const char* key, std::optional<int> fallback = std::nullopt) const;
    bool Flag(const nlohmann::json& object, const char* key) const;
    // Three numbers; zero when absent.
    Vector3 Vector(const nlohmann::json& object, const char* key) const;

private:
    std::string_view _tag;
    std::string_view _file;
    std::string _entry;
};

} // namespace Platform::Json
