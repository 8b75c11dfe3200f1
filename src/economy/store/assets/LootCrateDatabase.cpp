/*
 * Keeps the crates in one vector and answers by id or by grade with a scan, handing out pointers
 * into that vector. Adding a row may move the others, so pointers taken earlier no longer hold.
 */
#include "economy/store/assets/LootCrateDatabase.h"

#include "services/databases/MapFailures.h"
#include "services/logging/D.h"

#include <utility>

namespace Trade {

const LootCrateEntry* LootCrateDatabase::Get(const Ecs::Lootbox::LootCrateId& id) const {
    for (const LootCrateEntry& entry : _entries) {
        if (entry.Id == id) return &entry;
    }
    D::Error("The \"" + id.Value() + "\" was not found in db Trade.LootCrateDatabase!");
    return nullptr;
}

const std::vector<const LootCrateEntry*>& LootCrateDatabase::Get(Zelk::Storekeeper::EGrade grade) const {
    // Without this, rows of the grade asked for before would stay in the answer. A grade without
    // rows gives an empty list.
    _byGrade.clear();
    for (const LootCrateEntry& entry : _entries) {
        if (entry.Grade == grade) _byGrade.push_back(&entry);
    }
    return _byGrade;
}

void LootCrateDatabase::AddContent(LootCrateEntry entry, std::string_view fileName) {
    for (const LootCrateEntry& held : _entries) {
        if (held.Id == entry.Id) ::Databases::ThrowDuplicateContentKey(fileName, entry.Id.Value());
    }
    _entries.push_back(std::move(entry));
}

} // namespace Trade
