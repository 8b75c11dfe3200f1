#pragma once
// What the item tables' readers share: the rows' table, ids read as text, the extension tables keyed
// by the row they extend, and the fields that several tables have.

#include "items/configuration/InventoryDatabase.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Storekeeper::Tables::Reading {

using ::Databases::Content::Fields;

template <class T>
InventoryDatabase::Table<T> Share(std::vector<T> rows) {
    return std::make_shared<const std::vector<T>>(std::move(rows));
}

// An id field read as its text: one left out or empty is the empty text, never a missing id, so
// "no replacement" and "no ammunition" read the same either way.
template <class TId>
void ReadId(Fields& fields, std::string_view name, TId& out) {
    std::string text;
    fields.Read(name, text);
    out = TId(std::move(text));
}

// A table that extends the item rows: one row per item, keyed by the item's id ("ParentId").
template <class T, class F>
InventoryDatabase::Table<RecordPtr<T>> Extensions(const nlohmann::json& document, const std::string& name,
                                                  F&& readRow) {
    auto rows = ::Databases::Content::ReadRows<std::shared_ptr<T>>(
        document, name, "ParentId", true, [&readRow](Fields& fields, std::shared_ptr<T>& row, const std::string& id) {
            row = std::make_shared<T>();
            row->ParentId = ::Zelk::Storekeeper::ItemId(id);
            readRow(fields, *row);
        });
    return Share(std::vector<RecordPtr<T>>(rows.begin(), rows.end()));
}

// The noise a weapon or tool makes, kept as its text. A value that is neither an id nor an object
// holding one is refused, naming the table and the row.
void ReadNoiseSourceId(Fields& fields, std::string& out);

// The parameters of a cloth, a weapon or a tool.
void ReadClothParameters(Fields& fields, std::vector<Clothes::ClothParameter>& out);

} // namespace Storekeeper::Tables::Reading
