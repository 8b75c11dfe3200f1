/*
 * Keeps the loot boxes in one vector and finds them by scanning it. Pointers handed out lead into
 * that vector, and a later insertion may move the rows, so the table has to be filled before
 * anyone keeps one.
 */
#include "economy/store/assets/LootBoxDatabase.h"

#include "services/databases/MapFailures.h"
#include "services/logging/D.h"

#include <utility>

namespace Trade {

const LootBoxEntry* LootBoxDatabase::Get(const Ecs::Lootbox::LootBoxId& id) const {
    if (const LootBoxEntry* entry = Find(id)) return entry;
    D::Error("The \"" + id.Value() + "\" was not found in db Trade.LootBoxDatabase!");
    return nullptr;
}

const LootBoxEntry* LootBoxDatabase::Find(const Ecs::Lootbox::LootBoxId& id) const {
    for (const LootBoxEntry& entry : _entries) {
        if (entry.Id == id) return &entry;
    }
    return nullptr;
}

void LootBoxDatabase::Add(LootBoxEntry entry) {
    for (LootBoxEntry& held : _entries) {
        if (held.Id == entry.Id) {
            held = std::move(entry);
            return;
        }
    }
    _entries.push_back(std::move(entry));
}

void LootBoxDatabase::AddContent(LootBoxEntry entry, std::string_view fileName) {
    // Runs before the push, while the id is still in entry, and leaves the table unchanged on
    // refusal.
    if (Find(entry.Id) != nullptr) ::Databases::ThrowDuplicateContentKey(fileName, entry.Id.Value());
    _entries.push_back(std::move(entry));
}

} // namespace Trade
