/*
 * Gives tests item kinds, an item table, an instance factory and containers of cells, resting on
 * the library's own cell model, id generators and stores. The table and the factory keep tallies
 * that a test reads after running the code it checks. Both AddContainer overloads draw a container
 * id, make cells numbered from 0 under that id, and file the container last. Describe turns cells
 * back into text, so an outcome can be compared with one expected row.
 */
#pragma once

#include "items/storekeeper/CellModel.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/IdGenerators.h"
#include "items/storekeeper/ItemServices.h"
#include "items/storekeeper/StoreErrors.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Support::Items {

namespace Storekeeper = Zelk::Storekeeper;

// Only these three fields are set; the others keep the values a new Item starts with.
inline Storekeeper::Item Kind(const std::string& id, std::int32_t stackSize, bool mergeable = false) {
    Storekeeper::Item item;
    item.Id = Storekeeper::ItemId(id);
    item.StackSize = stackSize;
    item.IsMergeable = mergeable;
    return item;
}

// An item table that counts its look-ups; a missing kind fails like the game's table.
class CountingItemsDatabase final : public Storekeeper::IItemsDatabase {
public:
    using Injection = Platform::Di::Interfaces<Storekeeper::IItemsDatabase>;

    CountingItemsDatabase() = default;
    explicit CountingItemsDatabase(std::vector<Storekeeper::Item> items) {
        for (auto& item : items) AddKind(std::move(item));
    }

    void AddKind(Storekeeper::Item item) {
        // The position is taken before the push, so it is the slot the item is about to fill: 0
        // for the first kind, 1 for the second. Adding an id twice leaves both items in All, while
        // Get answers with the later one.
        _index[item.Id.Value()] = _items.size();
        _items.push_back(std::move(item));
    }

    // The reference points into _items, so an AddKind that grows the vector can leave it dangling;
    // fetch it again after adding kinds.
    const Storekeeper::Item& Get(const Storekeeper::ItemId& id) const override {
        // Counted before the search, so a failed look-up counts too; Has and All leave the tally
        // alone.
        ++gets;
        auto found = _index.find(id.Value());
        // KeyNotFound must not return, because the next line dereferences found even when it is
        // the end iterator.
        if (found == _index.end() || !id.HasValue()) Storekeeper::StoreErrors::KeyNotFound(id.ToString());
        return _items[found->second];
    }
    const std::vector<Storekeeper::Item>& All() const override { return _items; }
    bool Has(const Storekeeper::ItemId& id) const override { return id.HasValue() && _index.contains(id.Value()); }

    // Mutable so that the const Get can count.
    mutable int gets = 0;

private:
    std::vector<Storekeeper::Item> _items;
    // Holds positions and not pointers, so they stay right when _items grows and moves its
    // storage.
    std::unordered_map<std::string, std::size_t> _index;
};

// Makes instances from the library's own generator and records every destroy.
class CountingItemsFactory final : public Storekeeper::IItemsFactory {
public:
    using Injection = Platform::Di::Interfaces<Storekeeper::IItemsFactory>;

    Storekeeper::ItemInstanceId Create(const Storekeeper::ItemId& id) override {
        ++creates;
        return _ids.Next(id);
    }
    // Nothing is checked against the instances made here, so a second destroy of the same instance
    // shows as a second entry.
    void Destroy(const Storekeeper::ItemInstanceId& instance) override { destroyed.push_back(instance); }

    int creates = 0;
    std::vector<Storekeeper::ItemInstanceId> destroyed;

private:
    Storekeeper::ItemInstanceIdGenerator _ids;
};

// A cell with extra room over the kind's stack size, which plain cells never have.
class RoomyCell final : public Storekeeper::ICell {
public:
    RoomyCell(Storekeeper::CellId id, Storekeeper::ContainerId container, std::int32_t index, std::int32_t extra)
        : _cell(id, container, index), _extra(extra) {}

    Storekeeper::CellId Id() const override { return _cell.Id(); }
    bool IsSelected() const override { return _cell.IsSelected(); }
    void IsSelected(bool value) override { _cell.IsSelected(value); }
    Storekeeper::ContainerId Container() const override { return _cell.Container(); }
    const Storekeeper::ItemInstanceId& Item() const override { return _cell.Item(); }
    // The one answer that does not come from the wrapped cell. The room is only reported: Set and
    // Add pass their quantity on without testing it against _extra.
    std::int32_t AdditionalStackSize() const override { return _extra; }
    std::int32_t Quantity() const override { return _cell.Quantity(); }
    std::int32_t Index() const override { return _cell.Index(); }
    bool IsEmpty() const override { return _cell.IsEmpty(); }
    bool Contains(const Storekeeper::ItemInstanceId& instance) const override { return _cell.Contains(instance); }
    bool Contains(const Storekeeper::ItemId& id) const override { return _cell.Contains(id); }
    void Set(const Storekeeper::ItemInstanceId& instance, std::int32_t quantity) override {
        _cell.Set(instance, quantity);
    }
    void Add(std::int32_t quantity) override { _cell.Add(quantity); }
    void Remove(std::int32_t quantity) override { _cell.Remove(quantity); }
    void Reset() override { _cell.Reset(); }
    // Contents change hands through the wrapped cell, while _extra stays put: the room belongs to
    // the cell and not to what lies in it.
    void Swap(Storekeeper::ICell& other) override { _cell.Swap(other); }
    bool IsBlocked() const override { return _cell.IsBlocked(); }
    void IsBlocked(bool value) override { _cell.IsBlocked(value); }
    bool IsBroken() const override { return _cell.IsBroken(); }
    void IsBroken(bool value) override { _cell.IsBroken(value); }

private:
    Storekeeper::CellModel _cell;
    std::int32_t _extra;
};

// Cells as text, for tables: "Wood:7 _ Wood:9 _" (an empty cell is "_").
inline std::string Describe(Storekeeper::CellSpan cells) {
    std::string text;
    for (const auto& cell : cells) {
        // Each cell adds at least one character, so the text is empty only before the first cell
        // and no space leads or trails.
        if (!text.empty()) text += ' ';
        // Blocked, broken and roomy cells get no mark of their own; a cell laid out as "#" comes
        // back as "_".
        text +=
            cell->IsEmpty() ? std::string("_") : cell->Item().Target.Value() + ":" + std::to_string(cell->Quantity());
    }
    return text;
}

// One container of plain cells, filed in both stores.
struct ContainerWorld {
    Storekeeper::CellIdGenerator cellIds;
    Storekeeper::ContainerIdGenerator containerIds;
    Storekeeper::CellsDatabase cells;
    Storekeeper::ContainersDatabase containers;
    // Built from cellIds and cells, so both must stay declared above it.
    Storekeeper::CellsFactory cellsFactory{cellIds, cells};

    std::shared_ptr<Storekeeper::Container> AddContainer(int size) {
        const Storekeeper::ContainerId id = containerIds.Next();
        Storekeeper::CellList list;
        // A size of 0 or less makes a container with no cells.
        for (int i = 0; i < size; ++i) list.push_back(cellsFactory.Create(id, i));
        auto container = std::make_shared<Storekeeper::Container>(id, std::move(list));
        containers.Add(container);
        return container;
    }

    // A container whose cells are given as text: "_" empty, "Kind:n" a stack of n (each with a new
    // instance from the factory), "#" a broken empty cell, "!" a blocked empty cell, "+n" an empty
    // cell with n extra room.
    std::shared_ptr<Storekeeper::Container> AddContainer(const std::vector<std::string>& layout,
                                                         Storekeeper::IItemsFactory& factory) {
        const Storekeeper::ContainerId id = containerIds.Next();
        Storekeeper::CellList list;
        for (const std::string& entry : layout) {
            // Each entry adds exactly one cell, so the list's size so far is the entry's position
            // in the layout.
            const auto index = static_cast<std::int32_t>(list.size());
            Storekeeper::CellPtr cell;
            if (entry.starts_with("+")) {
                // The cells factory is not used for this kind of cell, so the id is drawn from the
                // same generator by hand and the cell is filed by the next line. "+5" gives 5
                // extra room; a "+" with no number makes std::stoi throw.
                cell = std::make_shared<RoomyCell>(cellIds.Next(), id, index, std::stoi(entry.substr(1)));
                cells.Add(cell);
            } else {
                cell = cellsFactory.Create(id, index);
            }
            // The marks must be the whole entry, so one cell can't be given both a mark and a
            // stack. Text that matches no form, like "_", leaves a plain empty cell.
            if (entry == "#") cell->IsBroken(true);
            if (entry == "!") cell->IsBlocked(true);
            // "Wood:7" splits at position 4 into the kind "Wood" and the quantity 7. The quantity
            // is not held against the kind's stack size here, so a layout can ask for an overfull
            // stack.
            if (const auto colon = entry.find(':'); colon != std::string::npos) {
                const Storekeeper::ItemId kind(entry.substr(0, colon));
                cell->Set(factory.Create(kind), std::stoi(entry.substr(colon + 1)));
            }
            list.push_back(cell);
        }
        // Reached only when every entry was read: a bad number throws earlier, leaving the cells
        // made so far without a filed container.
        auto container = std::make_shared<Storekeeper::Container>(id, std::move(list));
        containers.Add(container);
        return container;
    }
};

} // namespace Support::Items
