/*
 * Reads one JSON object strictly, with errors that name the place and the field. The accessors go
 * through Take, which notes each requested name, and Done then compares the object's fields with
 * those notes. Call Done after the last read, as the reader does not call it on its own.
 */
#pragma once

#include "core/text/EnumText.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Databases::Content {

inline std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// One object of the file: its fields are read by name, and any field left unread is refused.
class ObjectReader {
public:
    // The message uses _where, since where has already been moved from. The object is held by
    // reference and must outlive the reader.
    ObjectReader(const nlohmann::json& object, std::string where) : _object(object), _where(std::move(where)) {
        if (!_object.is_object())
            throw Platform::DataException(_where + ": expected an object, found " + Found(_object));
    }

    const std::string& Where() const { return _where; }
    std::string FieldWhere(std::string_view name) const { return _where + ", field " + Quoted(name) + ": "; }

    template <class T>
    void Required(std::string_view name, T& out) {
        if (const nlohmann::json* value = Take(name)) {
            Read(*value, out, name);
            return;
        }
        throw Platform::DataException(FieldWhere(name) + "missing");
    }

    // An absent field leaves out untouched, so the caller's default stands. A field holding null
    // counts as present and is still read.
    template <class T>
    void Optional(std::string_view name, T& out) {
        if (const nlohmann::json* value = Take(name)) Read(*value, out, name);
    }

    template <class E, std::size_t N>
    void Enum(std::string_view name, E& out, const ::Ecs::Keys::EnumMember (&members)[N], std::string_view kind,
              bool required) {
        const nlohmann::json* value = Take(name);
        if (!value) {
            if (required) throw Platform::DataException(FieldWhere(name) + "missing");
            return;
        }
        out = ReadEnum<E>(*value, members, kind, FieldWhere(name));
    }

    // An array field (empty when left out and optional).
    const nlohmann::json& Array(std::string_view name, bool required) {
        // Static, so the returned reference stays valid after the call.
        static const nlohmann::json empty = nlohmann::json::array();
        const nlohmann::json* value = Take(name);
        if (!value) {
            if (required) throw Platform::DataException(FieldWhere(name) + "missing");
            return empty;
        }
        if (!value->is_array())
            throw Platform::DataException(FieldWhere(name) + "expected array, found " + Found(*value));
        return *value;
    }

    // Null when absent. The value's kind is not checked here; an ObjectReader built on it does
    // that and needs its own Done.
    const nlohmann::json* Object(std::string_view name) { return Take(name); }

    // If the object holds id and nmae and only id was requested, this throws on nmae.
    void Done() const {
        for (const auto& item : _object.items()) {
            bool read = false;
            for (const std::string& name : _read) read = read || name == item.key();
            if (!read) throw Platform::DataException(FieldWhere(item.key()) + "unknown field");
        }
    }

    // Static, so array elements can be read without a reader of their own; where must bring its
    // own separator, as FieldWhere does.
    template <class E, std::size_t N>
    static E ReadEnum(const nlohmann::json& value, const ::Ecs::Keys::EnumMember (&members)[N], std::string_view kind,
                      const std::string& where) {
        if (!value.is_string())
            throw Platform::DataException(where + "expected a " + std::string(kind) + " name, found " + Found(value));
        const std::string& text = value.get_ref<const std::string&>();
        // Names must match exactly, case included, and the first match wins.
        for (const ::Ecs::Keys::EnumMember& member : members)
            if (member.name == text) return static_cast<E>(member.value);
        throw Platform::DataException(where + "unknown " + std::string(kind) + " " + Quoted(text));
    }

private:
    const nlohmann::json* Take(std::string_view name) {
        // Noted even when the field turns out to be absent, which does not affect Done.
        _read.emplace_back(name);
        auto found = _object.find(name);
        return found == _object.end() ? nullptr : &*found;
    }

    template <class T>
    void Read(const nlohmann::json& value, T& out, std::string_view name) const {
        auto read = ReadValue<T>(value);
        if (!read) throw Platform::DataException(FieldWhere(name) + read.Error());
        // Reached only on success, so a value that ReadValue refuses leaves out as it was.
        out = std::move(read).Value();
    }

    const nlohmann::json& _object;
    std::string _where;
    std::vector<std::string> _read;
};

} // namespace Databases::Content
