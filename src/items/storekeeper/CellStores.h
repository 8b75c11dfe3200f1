#pragma once

#include "core/ids/IIdGenerator.h"
#include "items/storekeeper/Container.h"
#include "items/storekeeper/ICell.h"
#include "platform/core/Hash.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <cstdint>
#include <unordered_map>

namespace Zelk::Storekeeper {

class ICellsDatabase {
public:
    virtual ~ICellsDatabase() = default;
    // Fails, naming the id, when no cell is stored under it.
    virtual const CellPtr& Get(CellId id) const = 0;
    // Stores the cell under its Id, replacing an earlier one.
    virtual void Add(CellPtr cell) = 0;
    [[nodiscard]] virtual bool TryGet(CellId id, CellPtr& cell) const = 0;
};

class ICellsFactory {
public:
    virtual ~ICellsFactory() = default;
    virtual CellPtr Create(ContainerId container, std::int32_t index) = 0;
};

class IContainersDatabase {
public:
    virtual ~IContainersDatabase() = default;
    // Fails, naming the id, when no container is stored under it.
    virtual const ContainerPtr& Get(ContainerId id) const = 0;
    // Stores the container under its Id, replacing an earlier one.
    virtual void Add(ContainerPtr container) = 0;
    // An absent id is no error.
    virtual void Remove(ContainerId id) = 0;
};

// Cells are never removed: they live as long as the store.
class CellsDatabase final : public ICellsDatabase {
public:
    using Injection = Platform::Di::Interfaces<ICellsDatabase>;

    const CellPtr& Get(CellId id) const override;
    void Add(CellPtr cell) override;
    [[nodiscard]] bool TryGet(CellId id, CellPtr& cell) const override;

private:
    std::unordered_map<CellId, CellPtr, Platform::Hash<CellId>> _cells;
};

// What CellsFactory keeps.
struct CellsFactoryNeeds {
    IdGenerator::IIdGenerator<CellId>& _ids;
    ICellsDatabase& _cells;
};

// Makes plain cells with the next cell id and files them in the cells store.
class CellsFactory final : public ICellsFactory, private Platform::Di::Keeps<CellsFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICellsFactory>;

    using Keeps::Keeps;

    CellPtr Create(ContainerId container, std::int32_t index) override;
};

class ContainersDatabase final : public IContainersDatabase, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<IContainersDatabase, Platform::Di::IDisposable>;

    const ContainerPtr& Get(ContainerId id) const override;
    void Add(ContainerPtr container) override;
    void Remove(ContainerId id) override { _containers.erase(id); }
    // Forgets every container.
    void Dispose() override { _containers.clear(); }

private:
    std::unordered_map<ContainerId, ContainerPtr, Platform::Hash<ContainerId>> _containers;
};

} // namespace Zelk::Storekeeper
