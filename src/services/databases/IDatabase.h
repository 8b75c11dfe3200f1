#pragma once

#include "platform/core/InsertionOrderedMap.h"

namespace Databases {

// A configuration table from a key to a row. Rows held by reference are stored as non-owning
// pointers (the content table owns them); small records are stored by copy. The empty value of
// the value type (no object, a zero record) stands for "none".
template <class TKey, class TValue>
class IDatabase {
public:
    using Map = Platform::InsertionOrderedMap<TKey, TValue>;
    using EntriesView = typename Map::EntriesView;
    using ValuesView = typename Map::ValuesView;

    virtual ~IDatabase() = default;

    // Live views in order of addition; nothing is copied.
    virtual EntriesView All() const = 0;
    virtual ValuesView Values() const = 0;
    // Throws on a key that is already present and keeps the stored value.
    virtual void Add(const TKey& key, TValue value) = 0;
    // A missing key is no error.
    virtual void Remove(const TKey& key) = 0;
    // A missing key logs an error line and gives the empty value.
    virtual TValue Get(const TKey& key) const = 0;
    // Never logs; on a miss the value becomes the empty value.
    [[nodiscard]] virtual bool TryGet(const TKey& key, TValue& value) const = 0;
    virtual bool Has(const TKey& key) const = 0;
    // Throws on a missing key, without logging: for look-ups that can't miss by construction.
    virtual TValue operator[](const TKey& key) const = 0;
};

} // namespace Databases
