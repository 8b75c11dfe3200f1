#pragma once

#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace Ecs::Databases::ContentReading {

// Reading the nested rows of the start-up tables, with the same checks and messages as flat tables:
// the first fault stops the load naming the file, the row and the field path.
struct Place {
    std::string_view file;
    std::size_t row = 0;
    std::string id;

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw Platform::DataException(::Databases::Content::Where(file, row, id, field) + problem);
    }
};

// The row each id was first given in, so a second row of one id is refused at load (the databases
// made from the table would refuse it only when first built).
template <class TKey>
class FirstRows {
public:
    void Add(const TKey& key, const Place& place, const std::string& field) {
        auto [first, added] = _rows.try_emplace(key, place.row);
        if (!added) place.Fail(field, "duplicate id, first in row [" + std::to_string(first->second) + "]");
    }

private:
    std::map<TKey, std::size_t> _rows;
};

inline const nlohmann::json& Rows(const nlohmann::json& document, std::string_view file) {
    if (!document.is_array()) {
        throw Platform::DataException(std::string(file) + ": expected an array of rows, found " +
                                      ::Databases::Content::Found(document));
    }
    return document;
}

// An object with exactly the given fields, all of them required.
inline void CheckObject(const nlohmann::json& object, const Place& place, const std::string& path,
                        std::initializer_list<std::string_view> fields) {
    if (!object.is_object()) place.Fail(path, "expected an object, found " + ::Databases::Content::Found(object));
    for (std::string_view field : fields) {
        if (!object.contains(field))
            place.Fail(path.empty() ? std::string(field) : path + "." + std::string(field), "missing");
    }
    for (const auto& item : object.items()) {
        bool known = false;
        for (std::string_view field : fields) known = known || item.key() == field;
        if (!known) place.Fail(path.empty() ? item.key() : path + "." + item.key(), "unknown field");
    }
}

// A field of an object CheckObject has passed, so it is there.
inline const nlohmann::json& Checked(const nlohmann::json& object, const char* field) {
    const auto found = object.find(field);
    VARNHOLT_ASSERT(found != object.end(), "a field CheckObject has found");
    return *found;
}

// A field, or the load stopped naming it as missing.
inline const nlohmann::json& Member(const nlohmann::json& object, const Place& place, const std::string& path,
                                    const char* field) {
    const auto found = object.find(field);
    if (found == object.end()) place.Fail(path.empty() ? std::string(field) : path + "." + field, "missing");
    return *found;
}

template <class T>
T Field(const nlohmann::json& object, const Place& place, const std::string& path, const char* field) {
    auto value = ::Databases::Content::ReadValue<T>(Member(object, place, path, field));
    if (!value) place.Fail(path.empty() ? std::string(field) : path + "." + field, value.Error());
    return std::move(value).Value();
}

inline std::string At(const std::string& path, const char* field, std::size_t index) {
    return (path.empty() ? std::string(field) : path + "." + field) + "[" + std::to_string(index) + "]";
}

// An enumeration by the member name its ToString gives, over the values first..last.
template <class TEnum>
TEnum NamedField(const nlohmann::json& object, const Place& place, const std::string& path, const char* field,
                 int first, int last) {
    const std::string where = path.empty() ? std::string(field) : path + "." + field;
    const nlohmann::json& value = Member(object, place, path, field);
    if (!value.is_string()) place.Fail(where, "expected name, found " + ::Databases::Content::Found(value));
    for (int candidate = first; candidate <= last; ++candidate) {
        if (ToString(static_cast<TEnum>(candidate)) == value.get_ref<const std::string&>()) {
            return static_cast<TEnum>(candidate);
        }
    }
    place.Fail(where, "unknown name " + value.dump());
}

} // namespace Ecs::Databases::ContentReading
