#pragma once

#include "platform/core/Exception.h"
#include "platform/core/Result.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Databases {

// Configuration tables are JSON files under content/: an array of row objects, each with its own
// unique id. Content is outside input, so every row is checked against its schema when loaded and
// the first fault stops the load with a message naming the file, the row and the field.

namespace Content {

// The document of a table file; throws when the file can't be read, is too large or is not JSON
// (a field given twice in one object counts as not JSON).
nlohmann::json ReadFile(const std::filesystem::path& file);
nlohmann::json ParseText(std::string_view text, std::string_view fileName);

// A value as a message shows it: whole up to MaxShownBytes, else cut at the start of a character
// with the count of bytes left out, so one long value can't flood the log or the output.
inline constexpr std::size_t MaxShownBytes = 120;
std::string Shown(std::string_view text);

// "file: row [2] (id "door"), field "volume": expected number, found string"
std::string Where(std::string_view fileName, std::size_t row, const std::string& idText, std::string_view field);
std::string Found(const nlohmann::json& value);

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(std::string_view name, T& value) {
    { TryParse(name, value) } -> std::same_as<bool>;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// A field's value, or why it does not fit the field ("expected string, found number").
template <class T>
Platform::Result<T> ReadValue(const nlohmann::json& json) {
    using Platform::Fail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return Fail("expected boolean, found " + Found(json));
        return json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        auto range = [] {
            return "expected integer in [" + std::to_string(std::numeric_limits<T>::min()) + ", " +
                   std::to_string(std::numeric_limits<T>::max()) + "]";
        };
        if (json.is_number_unsigned()) {
            auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return Fail(range() + ", found " + json.dump());
            return static_cast<T>(value);
        }
        if (json.is_number_integer()) {
            auto value = json.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (value < 0) return Fail(range() + ", found " + json.dump());
                if (static_cast<std::uint64_t>(value) > std::numeric_limits<T>::max())
                    return Fail(range() + ", found " + json.dump());
            } else {
                if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
                    return Fail(range() + ", found " + json.dump());
            }
            return static_cast<T>(value);
        }
        return Fail(range() + ", found " + Found(json));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return Fail("expected number, found " + Found(json));
        double value = json.get<double>();
        if (!(value >= -static_cast<double>(std::numeric_limits<T>::max()) &&
              value <= static_cast<double>(std::numeric_limits<T>::max())))
            return Fail("expected number in range, found " + json.dump());
        return static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return Fail("expected string, found " + Found(json));
        return json.get<std::string>();
    } else if constexpr (NamedEnum<T>) {
        if (!json.is_string()) return Fail("expected name, found " + Found(json));
        T value{};
        if (!TryParse(json.get_ref<const std::string&>(), value)) return Fail("unknown name " + Shown(json.dump()));
        return value;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return Fail("expected array, found " + Found(json));
        T items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            auto item = ReadValue<typename T::value_type>(json[i]);
            if (!item) return Fail("item [" + std::to_string(i) + "]: " + item.Error());
            items.push_back(std::move(item).Value());
        }
        return items;
    } else if constexpr (std::is_constructible_v<T, std::string>) {
        // Id types that wrap a string.
        if (!json.is_string()) return Fail("expected string, found " + Found(json));
        return T(json.get<std::string>());
    } else {
        static_assert(IsVector<T>::value, "This field type can't be read from a table");
    }
}

// What a field's value must also be beyond its type: a refusal says why not ("expected at least 0,
// found -1"). An empty rule takes every value.
template <class T>
using Rule = std::function<Platform::Result<>(const T&)>;

// "-1", "0.5", "1e+300": numbers as a table author wrote them. A float is widened through its
// shortest text, so -0.6 reads "-0.6", not the double nearest the float ("-0.6000000238418579").
template <class T>
std::string NumberText(T value) {
    if constexpr (std::is_same_v<T, float>) {
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, value);
        double wide = value;
        if (written.ec == std::errc()) std::from_chars(text, written.ptr, wide);
        return nlohmann::json(wide).dump();
    }
    return nlohmann::json(value).dump();
}

// value >= least.
template <class T>
Rule<T> AtLeast(T least) {
    return [least](const T& value) -> Platform::Result<> {
        if (value >= least) return {};
        return Platform::Fail("expected at least " + NumberText(least) + ", found " + NumberText(value));
    };
}

// value > 0.
template <class T>
Rule<T> Positive() {
    return [](const T& value) -> Platform::Result<> {
        if (value > T{}) return {};
        return Platform::Fail("expected more than 0, found " + NumberText(value));
    };
}

// The two rules most numbers of a feature keep, for a field of any number type: counts, amounts,
// prices and rewards are never negative (the player would end below nothing, a count would never be
// reached); durations and delays last (0 would show no time, or never pass).
struct NotNegative {
    template <class T>
    Platform::Result<> operator()(const T& value) const {
        return AtLeast<T>(T{})(value);
    }
};
struct AboveZero {
    template <class T>
    Platform::Result<> operator()(const T& value) const {
        return Positive<T>()(value);
    }
};

// A text that is not empty.
inline Platform::Result<> NotEmpty(const std::string& value) {
    if (value.empty()) return Platform::Fail("empty");
    return {};
}

} // namespace Content

// The columns of one table: which member each JSON field fills, and which one is the id.
template <class TRow>
class TableSchema {
public:
    template <class TField>
    TableSchema& Id(std::string name, TField TRow::*member, Content::Rule<TField> rule = {}) {
        _idColumn = _columns.size();
        return Column(std::move(name), member, true, std::move(rule));
    }
    // A field every row must give; a value the rule refuses stops the load.
    template <class TField>
    TableSchema& Field(std::string name, TField TRow::*member, Content::Rule<TField> rule = {}) {
        return Column(std::move(name), member, true, std::move(rule));
    }
    // A field a row may leave out; the member keeps its default, which the rule does not judge.
    template <class TField>
    TableSchema& Optional(std::string name, TField TRow::*member, Content::Rule<TField> rule = {}) {
        return Column(std::move(name), member, false, std::move(rule));
    }

    std::vector<TRow> Rows(const nlohmann::json& document, std::string_view fileName) const {
        if (!_idColumn) throw Platform::Exception("A table schema for " + std::string(fileName) + " has no id column");
        if (!document.is_array())
            throw Platform::DataException(std::string(fileName) + ": expected an array of rows, found " +
                                          Content::Found(document));
        const Entry& id = _columns[*_idColumn];
        std::unordered_map<std::string, std::size_t> firstRowOfId;
        std::vector<TRow> rows;
        rows.reserve(document.size());
        for (std::size_t index = 0; index < document.size(); ++index) {
            const nlohmann::json& object = document[index];
            if (!object.is_object())
                throw Platform::DataException(Content::Where(fileName, index, {}, {}) + "expected an object, found " +
                                              Content::Found(object));
            TRow row{};
            const auto idFound = object.find(id.name);
            if (idFound == object.end())
                throw Platform::DataException(Content::Where(fileName, index, {}, id.name) + "missing id");
            const nlohmann::json& idValue = *idFound;
            if (idValue.is_string() && idValue.template get_ref<const std::string&>().empty())
                throw Platform::DataException(Content::Where(fileName, index, {}, id.name) + "empty id");
            // Read before printed: only a value that fits the id column is short enough to name the row.
            if (auto read = id.read(idValue, row); !read)
                throw Platform::DataException(Content::Where(fileName, index, {}, id.name) + read.Error());
            std::string idText = idValue.dump();
            auto [first, unique] = firstRowOfId.try_emplace(idText, index);
            if (!unique)
                throw Platform::DataException(Content::Where(fileName, index, idText, id.name) +
                                              "duplicate id, first in row [" + std::to_string(first->second) + "]");

            for (const Entry& column : _columns) {
                if (&column == &id) continue;
                auto value = object.find(column.name);
                if (value == object.end()) {
                    if (column.required)
                        throw Platform::DataException(Content::Where(fileName, index, idText, column.name) + "missing");
                    continue;
                }
                if (auto read = column.read(*value, row); !read)
                    throw Platform::DataException(Content::Where(fileName, index, idText, column.name) + read.Error());
            }
            for (const auto& item : object.items()) {
                if (!Has(item.key()))
                    throw Platform::DataException(Content::Where(fileName, index, idText, item.key()) +
                                                  "unknown field");
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    struct Entry {
        std::string name;
        bool required;
        std::function<Platform::Result<>(const nlohmann::json&, TRow&)> read;
    };

    template <class TField>
    TableSchema& Column(std::string name, TField TRow::*member, bool required, Content::Rule<TField> rule) {
        if (Has(name)) throw Platform::Exception("A table schema lists the field \"" + name + "\" twice");
        _columns.push_back(
            {std::move(name), required,
             [member, rule = std::move(rule)](const nlohmann::json& json, TRow& row) -> Platform::Result<> {
                 auto value = Content::ReadValue<TField>(json);
                 if (!value) return Platform::Fail(value.Error());
                 if (rule) {
                     if (Platform::Result<> kept = rule(*value); !kept) return kept;
                 }
                 row.*member = std::move(value).Value();
                 return {};
             }});
        return *this;
    }

    bool Has(std::string_view name) const {
        for (const Entry& column : _columns)
            if (column.name == name) return true;
        return false;
    }

    std::vector<Entry> _columns;
    std::optional<std::size_t> _idColumn;
};

// The rows of one table file, owned for as long as the databases filled from it live: a
// database holds pointers into them. Rows keep the order of the file.
template <class TRow>
class ContentTable {
public:
    static ContentTable Load(const std::filesystem::path& file, const TableSchema<TRow>& schema) {
        std::string fileName = file.generic_string();
        return ContentTable(schema.Rows(Content::ReadFile(file), fileName), fileName);
    }

    static ContentTable Parse(std::string_view text, std::string fileName, const TableSchema<TRow>& schema) {
        auto rows = schema.Rows(Content::ParseText(text, fileName), fileName);
        return ContentTable(std::move(rows), std::move(fileName));
    }

    ContentTable(ContentTable&&) noexcept = default;
    ContentTable& operator=(ContentTable&&) noexcept = default;
    ContentTable(const ContentTable&) = delete;
    ContentTable& operator=(const ContentTable&) = delete;

    const std::vector<TRow>& Rows() const { return _rows; }
    const std::string& FileName() const { return _fileName; }

private:
    ContentTable(std::vector<TRow> rows, std::string fileName)
        : _rows(std::move(rows)), _fileName(std::move(fileName)) {}

    std::vector<TRow> _rows;
    std::string _fileName;
};

} // namespace Databases
