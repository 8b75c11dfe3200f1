/*
 * Holds per-kind and per-instance extension records and finds them by id. The per-kind side is
 * filled once in its constructor and then only read: an index maps a kind to a position in an
 * ordered list, and the typed variant adds a linear search by family type on top. The per-instance
 * side is a map that changes through Add and Remove. Look-ups by id go through
 * StoreErrors::GetOrFail, so ask Has first when absence is normal.
 */
#pragma once

#include "items/storekeeper/ItemExtensions.h"
#include "items/storekeeper/StoreErrors.h"
#include "platform/core/Hash.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Zelk::Storekeeper {

// Configuration records are shared read-only objects: item components hold the records themselves.
template <typename T>
using RecordPtr = std::shared_ptr<const T>;

// Records of one family by item kind. IInventoryItemsDatabase<T, TType> adds the look-up by the
// family's type.
template <typename T, typename TType = void>
class IInventoryItemsDatabase;

template <typename T>
class IInventoryItemsDatabase<T, void> {
public:
    virtual ~IInventoryItemsDatabase() = default;
    virtual const RecordPtr<T>& Get(const ItemId& id) const = 0;
    virtual const std::vector<RecordPtr<T>>& All() const = 0;
    virtual bool Has(const ItemId& id) const = 0;
};

// Virtual inheritance gives a database that implements both forms a single untyped base, so one
// Get, All and Has serve callers of either interface.
template <typename T, typename TType>
class IInventoryItemsDatabase : public virtual IInventoryItemsDatabase<T, void> {
public:
    virtual std::vector<RecordPtr<T>> GetAllByType(TType type) const = 0;
};

template <typename T, typename TType = void>
class AInventoryItemsDatabase;

// Built once from the records, each under its Parent; All keeps their order.
template <typename T>
class AInventoryItemsDatabase<T, void> : public virtual IInventoryItemsDatabase<T, void> {
    static_assert(std::derived_from<T, IItemExtension<>>);

public:
    // No record may be null, as Parent is called on each. The index stores positions: records for
    // kinds A, B and C give 0, 1 and 2, so Get of C reads _all[2]. That holds only while _all is
    // not reordered or shortened after this loop.
    explicit AInventoryItemsDatabase(std::vector<RecordPtr<T>> records) : _all(std::move(records)) {
        _index.reserve(_all.size());
        for (std::size_t i = 0; i < _all.size(); ++i) {
            const ItemId& parent = _all[i]->Parent();
            // try_emplace leaves the first entry in place when a kind repeats, and its false
            // result is what reveals the duplicate.
            if (!_index.try_emplace(parent, i).second) StoreErrors::DuplicateKey(parent.ToString());
        }
    }

    const RecordPtr<T>& Get(const ItemId& id) const override { return _all[StoreErrors::GetOrFail(_index, id)]; }
    const std::vector<RecordPtr<T>>& All() const override { return _all; }
    bool Has(const ItemId& id) const override { return _index.contains(id); }

private:
    std::vector<RecordPtr<T>> _all;
    std::unordered_map<ItemId, std::size_t, Platform::Hash<ItemId>> _index;
};

template <typename T, typename TType>
class AInventoryItemsDatabase : public AInventoryItemsDatabase<T, void>, public IInventoryItemsDatabase<T, TType> {
    static_assert(std::derived_from<T, IItemExtension<TType>>);

public:
    using AInventoryItemsDatabase<T, void>::AInventoryItemsDatabase;

    // A new list on every call.
    std::vector<RecordPtr<T>> GetAllByType(TType type) const override {
        std::vector<RecordPtr<T>> result;
        for (const RecordPtr<T>& record : this->All()) {
            // A family type that no record has gives an empty list, not a failure.
            if (record->Type() == type) result.push_back(record);
        }
        return result;
    }
};

// Per-instance records, slot order Add, Has, Get, Remove.
template <typename T>
class IItemExtensionInstancesDatabase {
public:
    virtual ~IItemExtensionInstancesDatabase() = default;
    virtual void Add(std::shared_ptr<T> record) = 0;
    virtual bool Has(const ItemInstanceId& id) const = 0;
    virtual const std::shared_ptr<T>& Get(const ItemInstanceId& id) const = 0;
    virtual void Remove(const ItemInstanceId& id) = 0;
};

template <typename T>
class AItemExtensionInstancesDatabase : public IItemExtensionInstancesDatabase<T> {
    static_assert(std::derived_from<T, IItemExtensionInstance>);

public:
    // A later record for an equal instance id replaces the earlier one.
    void Add(std::shared_ptr<T> record) override {
        // Copied before the move, because record is null once the map has taken it.
        const ItemInstanceId parent = record->Parent();
        _records.insert_or_assign(parent, std::move(record));
    }
    bool Has(const ItemInstanceId& id) const override { return _records.contains(id); }
    const std::shared_ptr<T>& Get(const ItemInstanceId& id) const override {
        return StoreErrors::GetOrFail(_records, id);
    }
    // Removing an id that has no record does nothing; callers that still hold the shared_ptr keep
    // the record alive.
    void Remove(const ItemInstanceId& id) override { _records.erase(id); }

private:
    std::unordered_map<ItemInstanceId, std::shared_ptr<T>, Platform::Hash<ItemInstanceId>> _records;
};

// Slot order Get, Add, Remove; the game implements it.
template <typename T>
class IExtensionInstancesDatabase {
public:
    virtual ~IExtensionInstancesDatabase() = default;
    virtual const std::shared_ptr<T>& Get(const ItemInstanceId& id) const = 0;
    virtual void Add(std::shared_ptr<T> record) = 0;
    virtual void Remove(const ItemInstanceId& id) = 0;
};

} // namespace Zelk::Storekeeper
