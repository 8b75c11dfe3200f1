/*
 * Indexes the item rows by id once, at construction, and answers lookups from that index. The
 * index holds positions in the shared row list, not rows, so the list must keep its order and
 * length while the database lives.
 */
#include "items/configuration/ItemsDatabase.h"

#include "items/storekeeper/StoreErrors.h"
#include "services/databases/MapFailures.h"
#include "services/logging/D.h"

namespace Storekeeper {

ItemsDatabase::ItemsDatabase(const ItemsDatabaseNeeds& needs) : Keeps(needs), _rows(needs._data.List) {
    _index.reserve(_rows->size());
    for (std::size_t i = 0; i < _rows->size(); ++i) {
        const ::Zelk::Storekeeper::ItemId& id = (*_rows)[i].Id;
        ::Databases::AddContentRow(_index, id, i, InventoryDatabase::ItemsFile, id.ToString());
    }
}

const ::Zelk::Storekeeper::Item& ItemsDatabase::Get(const ::Zelk::Storekeeper::ItemId& id) const {
    auto found = _index.find(id);
    if (found != _index.end()) return (*_rows)[found->second];
    // Logged first, because KeyNotFound must not return: Get has no row to give after it.
    D::Exception("[ItemsDatabase]", "Can't find item with id \"" + id.ToString() + "\"");
    ::Zelk::Storekeeper::StoreErrors::KeyNotFound(id.ToString());
}

} // namespace Storekeeper
