#pragma once

#include "platform/core/Exception.h"
#include "platform/core/Result.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Databases::Content {

// A row's own text in a message, as the table author wrote it.
inline std::string Quoted(std::string_view text) { return "\"" + Shown(text) + "\""; }

// One object of a table whose rows nest objects and arrays. Every field it holds must be read, so
// a misspelt field is refused rather than ignored; the first fault throws a data error naming the
// file, the row and the field path ("file: row [2] (id "q"), field "Rewards[0].Item": missing").
class Fields {
public:
    // where: "file: row [n] (id "x")"; prefix: the field path so far, none for an object that its
    // where names whole ("file: List row [0], Settings row [1]").
    Fields(const nlohmann::json& object, std::string where, std::string prefix = {})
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
        out = Checked(name, ReadValue<T>(*value));
    }

    // A field the row may leave out whose value, when given, must also keep the rule ("expected at
    // least 0, found -1"): a value that breaks its feature is refused here, not found in play.
    template <class T>
    void Read(std::string_view name, T& out, const std::type_identity_t<Rule<T>>& rule) {
        const nlohmann::json* value = Take(name);
        if (value == nullptr) return;
        T read = Checked(name, ReadValue<T>(*value));
        if (rule) {
            if (Platform::Result<> kept = rule(read); !kept) Refuse(name, kept.Error());
        }
        out = std::move(read);
    }

    // A field every row must give.
    template <class T>
    void Required(std::string_view name, T& out) {
        if (!Has(name)) Refuse(name, "missing");
        Read(name, out);
    }

    template <class T>
    void Required(std::string_view name, T& out, const std::type_identity_t<Rule<T>>& rule) {
        if (!Has(name)) Refuse(name, "missing");
        Read(name, out, rule);
    }

    // An enumeration by the name of one of its members (a table of {value, name}). kind names the
    // enumeration in a refusal ("unknown team \"Ghosts\""); without one it is a plain "name".
    template <class E, class TMember, std::size_t N>
    void Enum(std::string_view name, E& out, const TMember (&members)[N], std::string_view kind = {}) {
        const nlohmann::json* value = Take(name);
        if (value == nullptr) return;
        out = Checked(name, Member<E>(*value, members, kind));
    }

    template <class E, class TMember, std::size_t N>
    void RequiredEnum(std::string_view name, E& out, const TMember (&members)[N], std::string_view kind = {}) {
        if (!Has(name)) Refuse(name, "missing");
        Enum(name, out, members, kind);
    }

    // A list of enumeration values: an array of member names, each added to out in order.
    template <class E, class TMember, std::size_t N>
    void Enums(std::string_view name, std::vector<E>& out, const TMember (&members)[N], std::string_view kind = {}) {
        const nlohmann::json& value = Array(name);
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto member = Member<E>(value[i], members, kind);
            if (!member) Refuse(name, "item [" + std::to_string(i) + "]: " + member.Error());
            out.push_back(*member);
        }
    }

    // A set of bit flags: an array of member names, joined.
    template <class E, class TMember, std::size_t N>
    void Flags(std::string_view name, E& out, const TMember (&members)[N]) {
        const nlohmann::json* value = Take(name);
        if (value == nullptr) return;
        if (!value->is_array()) Refuse(name, "expected array of names, found " + Found(*value));
        std::int64_t bits = 0;
        for (std::size_t i = 0; i < value->size(); ++i) {
            const std::string item = std::string(name) + "[" + std::to_string(i) + "]";
            bits |= static_cast<std::int64_t>(Checked(item, Member<E>((*value)[i], members, {})));
        }
        out = static_cast<E>(bits);
    }

    // An array field as JSON, for rows that read its items themselves; empty when left out.
    const nlohmann::json& Array(std::string_view name) {
        static const nlohmann::json none = nlohmann::json::array();
        const nlohmann::json* value = Take(name);
        if (value == nullptr) return none;
        if (!value->is_array()) Refuse(name, "expected array, found " + Found(*value));
        return *value;
    }

    const nlohmann::json& RequiredArray(std::string_view name) {
        if (!Has(name)) Refuse(name, "missing");
        return Array(name);
    }

    // A field the row may leave out that holds an object of its own: null when left out; the
    // caller reads it with Fields of its own where, which refuses anything but an object.
    const nlohmann::json* Object(std::string_view name) { return Take(name); }

    // An array of objects, each read by the callback with its own field path.
    template <class F>
    void Objects(std::string_view name, F&& each) {
        const nlohmann::json& value = Array(name);
        for (std::size_t i = 0; i < value.size(); ++i) {
            Fields item(value[i], _where, Path(name) + "[" + std::to_string(i) + "]");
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
    static Platform::Result<E> Member(const nlohmann::json& value, const TMember (&members)[N], std::string_view kind) {
        const std::string what = kind.empty() ? std::string("name") : std::string(kind);
        if (!value.is_string())
            return Platform::Fail("expected " + (kind.empty() ? what : "a " + what + " name") + ", found " +
                                  Found(value));
        for (const TMember& member : members) {
            if (member.name == value.get_ref<const std::string&>()) return static_cast<E>(member.value);
        }
        return Platform::Fail("unknown " + what + " " + Shown(value.dump()));
    }

    template <class T>
    T Checked(std::string_view name, Platform::Result<T> read) const {
        if (!read) Refuse(name, read.Error());
        return std::move(read).Value();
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

// The ids of a table read row by row with Fields::Objects: each given once, as ReadRows holds its
// rows, since a look-up takes the first row of an id and a second would never be reached.
class UniqueIds {
public:
    // The next row of the table gives id in its field; a row giving one again is refused.
    void Add(const Fields& row, std::string_view field, const std::string& id) {
        const auto [first, added] = _firstRow.try_emplace(id, _rows);
        ++_rows;
        if (!added) row.Refuse(field, "duplicate id, first in row [" + std::to_string(first->second) + "]");
    }

private:
    std::unordered_map<std::string, std::size_t> _firstRow;
    std::size_t _rows = 0;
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

// A document of named tables: an object whose every key is one of tables. kind names them in the
// messages ("quest": "expected an object of quest tables").
inline void CheckTables(const nlohmann::json& document, const std::string& fileName, std::string_view kind,
                        std::initializer_list<std::string_view> tables) {
    if (!document.is_object())
        throw Platform::DataException(fileName + ": expected an object of " + std::string(kind) + " tables, found " +
                                      Found(document));
    for (const auto& item : document.items()) {
        bool known = false;
        for (std::string_view table : tables) known = known || item.key() == table;
        if (!known) throw Platform::DataException(fileName + ": unknown table \"" + item.key() + "\"");
    }
}

// The rows of a document's table (none when the document has no such table), each keyed by its
// "Id": required, not empty and unique within the table; the row's Id is made from its text, and
// readRow(fields, row) reads the rest of the row.
template <class TRow, class F>
std::vector<TRow> ReadTable(const nlohmann::json& document, const std::string& fileName, std::string_view table,
                            F&& readRow) {
    auto found = document.find(std::string(table));
    if (found == document.end()) return {};
    return ReadRows<TRow>(*found, fileName + ", " + std::string(table), "Id", true,
                          [&readRow](Fields& fields, TRow& row, const std::string& id) {
                              row.Id = decltype(row.Id)(id);
                              readRow(fields, row);
                          });
}

} // namespace Databases::Content
