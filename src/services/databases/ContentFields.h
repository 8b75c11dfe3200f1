#pragma once

#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Databases::Content {

// One object of a table whose rows nest objects and arrays. Every field it holds must be read, so
// a misspelt field is refused rather than ignored; the first fault throws a data error naming the
// file, the row and the field path ("file: row [2] (id "q"), field "Rewards[0].Item": missing").
class Fields {
public:
    // where: "file: row [n] (id "x")"; prefix: the field path so far.
    Fields(const nlohmann::json& object, std::string where, std::string prefix)
        : _object(object), _where(std::move(where)), _prefix(std::move(prefix)) {
        if (!_object.is_object())
            throw Platform::DataException(_where + (_prefix.empty() ? "" : ", field \"" + _prefix + "\"") +
                                          ": expected an object, found " + Found(_object));
    }

    std::string Path(std::string_view name) const {
        return _prefix.empty() ? std::string(name) : _prefix + "." + std::string(name);
    }
    [[noreturn]] void Refuse(std::string_view name, const std::string& why) const {
        throw Platform::DataException(_where + ", field \"" + Path(name) + "\": " + why);
    }
    const std::string& Where() const { return _where; }
    bool Has(std::string_view name) const { return _object.contains(name); }

    // A field the row may leave out: the value keeps what it held.
    template <class T>
    void Read(std::string_view name, T& out) {
        const nlohmann::json* value = Take(name);
        if (value == nullptr) return;
        auto read = ReadValue<T>(*value);
        if (!read) Refuse(name, read.Error());
        out = std::move(read).Value();
    }

    // A field every row must give.
    template <class T>
    void Required(std::string_view name, T& out) {
        if (!Has(name)) Refuse(name, "missing");
        Read(name, out);
    }

    // An enumeration by the name of one of its members (a table of {value, name}).
    template <class E, class TMember, std::size_t N>
    void Enum(std::string_view name, E& out, const TMember (&members)[N]) {
        const nlohmann::json* value = Take(name);
        if (value == nullptr) return;
        out = Member<E>(*value, members, name);
    }

    template <class E, class TMember, std::size_t N>
    void RequiredEnum(std::string_view name, E& out, const TMember (&members)[N]) {
        if (!Has(name)) Refuse(name, "missing");
        Enum(name, out, members);
    }

    // A set of bit flags: an array of member names, joined.
    template <class E, class TMember, std::size_t N>
    void Flags(std::string_view name, E& out, const TMember (&members)[N]) {
        const nlohmann::json* value = Take(name);
        if (value == nullptr) return;
        if (!value->is_array()) Refuse(name, "expected array of names, found " + Found(*value));
        std::int64_t bits = 0;
        for (std::size_t i = 0; i < value->size(); ++i) {
            bits |= static_cast<std::int64_t>(
                Member<E>((*value)[i], members, std::string(name) + "[" + std::to_string(i) + "]"));
        }
        out = static_cast<E>(bits);
    }

    // An array of objects, each read by the callback with its own field path.
    template <class F>
    void Objects(std::string_view name, F&& each) {
        const nlohmann::json* value = Take(name);
        if (value == nullptr) return;
        if (!value->is_array()) Refuse(name, "expected array, found " + Found(*value));
        for (std::size_t i = 0; i < value->size(); ++i) {
            Fields item((*value)[i], _where, Path(name) + "[" + std::to_string(i) + "]");
            each(item);
            item.Done();
        }
    }

    void Done() const {
        for (const auto& item : _object.items()) {
            if (_read.count(item.key()) == 0) Refuse(item.key(), "unknown field");
        }
    }

private:
    template <class E, class TMember, std::size_t N>
    E Member(const nlohmann::json& value, const TMember (&members)[N], std::string_view name) const {
        if (!value.is_string()) Refuse(name, "expected name, found " + Found(value));
        for (const TMember& member : members) {
            if (member.name == value.get_ref<const std::string&>()) return static_cast<E>(member.value);
        }
        Refuse(name, "unknown name " + value.dump());
    }

    const nlohmann::json* Take(std::string_view name) {
        auto found = _object.find(std::string(name));
        if (found == _object.end()) return nullptr;
        _read.insert(std::string(name));
        return &*found;
    }

    const nlohmann::json& _object;
    std::string _where;
    std::string _prefix;
    std::set<std::string, std::less<>> _read;
};

// "file: row [2] (id "q")", the fields' messages follow it.
inline std::string RowWhere(std::string_view where, std::size_t index, const std::string& idText) {
    std::string text = Where(where, index, idText, {});
    text.resize(text.size() - 2); // its closing ": "
    return text;
}

// The rows of one array, each keyed by its text field idField: required, not empty and, when
// unique is set, given once. readRow(fields, row, id) reads the rest of the row.
template <class TRow, class F>
std::vector<TRow> ReadRows(const nlohmann::json& array, std::string_view where, std::string_view idField, bool unique,
                           F&& readRow) {
    if (!array.is_array())
        throw Platform::DataException(std::string(where) + ": expected an array of rows, found " + Found(array));
    std::unordered_map<std::string, std::size_t> firstRowOfId;
    std::vector<TRow> rows;
    rows.reserve(array.size());
    for (std::size_t index = 0; index < array.size(); ++index) {
        const nlohmann::json& object = array[index];
        Fields head(object, RowWhere(where, index, {}), {});
        std::string id;
        head.Read(idField, id);
        if (id.empty()) head.Refuse(idField, object.contains(idField) ? "empty id" : "missing id");
        const std::string idText = nlohmann::json(id).dump();
        Fields fields(object, RowWhere(where, index, idText), {});
        fields.Read(idField, id);
        auto [first, added] = firstRowOfId.try_emplace(id, index);
        if (unique && !added)
            fields.Refuse(idField, "duplicate id, first in row [" + std::to_string(first->second) + "]");
        TRow& row = rows.emplace_back();
        readRow(fields, row, id);
        fields.Done();
    }
    return rows;
}

} // namespace Databases::Content
