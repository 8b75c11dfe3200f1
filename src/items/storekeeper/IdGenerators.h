#pragma once

#include "core/ids/IIdGenerator.h"
#include "items/storekeeper/CellId.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"

#include <cstdint>

namespace Zelk::Storekeeper {

// Instance numbers for item instances of any kind.
class IItemInstanceIdGenerator {
public:
    virtual ~IItemInstanceIdGenerator() = default;
    virtual ItemInstanceId Next(const ItemId& target) = 0;
};

namespace Detail {

// A counter held in memory only: ids start again whenever the container that holds the
// generator is built. Counted in unsigned arithmetic, so running past the top wraps instead of
// overflowing.
class IdCounter {
public:
    explicit IdCounter(std::int32_t first) : _next(static_cast<std::uint32_t>(first)) {}
    std::int32_t Take() { return static_cast<std::int32_t>(_next++); }

private:
    std::uint32_t _next;
};

} // namespace Detail

class CellIdGenerator : public IdGenerator::IIdGenerator<CellId> {
public:
    using Injection = Platform::Di::Interfaces<IdGenerator::IIdGenerator<CellId>>;

    CellId Next() override { return CellId(_counter.Take()); }

private:
    Detail::IdCounter _counter{0};
};

class ContainerIdGenerator : public IdGenerator::IIdGenerator<ContainerId> {
public:
    using Injection = Platform::Di::Interfaces<IdGenerator::IIdGenerator<ContainerId>>;

    ContainerId Next() override { return ContainerId(_counter.Take()); }

private:
    Detail::IdCounter _counter{100};
};

class ItemInstanceIdGenerator : public IItemInstanceIdGenerator {
public:
    using Injection = Platform::Di::Interfaces<IItemInstanceIdGenerator>;

    ItemInstanceId Next(const ItemId& target) override { return ItemInstanceId(target, _counter.Take()); }

private:
    Detail::IdCounter _counter{1000};
};

} // namespace Zelk::Storekeeper
