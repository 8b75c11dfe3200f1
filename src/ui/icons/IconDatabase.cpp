/*
 * Copies the icon sets into one hash table at construction and answers later look-ups from that
 * table alone, so a record added to a set afterwards is not found.
 */
#include "ui/icons/IconDatabase.h"

namespace Ui {

IconDatabase::IconDatabase(const IconDatabaseNeeds& needs) : Keeps(needs) {
    std::size_t records = 0;
    for (const IconRecords* set : _sets) records += set->size();
    _db.reserve(records);
    for (const IconRecords* set : _sets) {
        for (const IconRecord& record : *set) _db.insert_or_assign(record.Name, record.Sprite);
    }
}

IconSprite IconDatabase::Find(const std::string& name) const {
    auto found = _db.find(name);
    // The table holds weak pointers, so lock gives an empty sprite once the picture is released,
    // while Has still reports the name.
    return found == _db.end() ? IconSprite() : found->second.lock();
}

bool IconDatabase::Has(const std::string& name) const { return !name.empty() && _db.contains(name); }

} // namespace Ui
