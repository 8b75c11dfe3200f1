#pragma once

#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/ICell.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Zelk::Storekeeper {

// Judges a move of a stack from a departure cell to a destination cell.
class ICellFilterPut {
public:
    virtual ~ICellFilterPut() = default;
    virtual bool IsBlocked(const ICell& departure, const ICell& destination) const = 0;
};

// Judges whether a cell may be selected or acted on.
class ICellFilterSelect {
public:
    virtual ~ICellFilterSelect() = default;
    virtual bool IsBlocked(const ICell& cell) const = 0;
};

// What CellFiltersPut keeps.
struct CellFiltersPutNeeds {
    std::vector<ICellFilterPut*> _filters;
};

// Every put filter bound in the container, asked in binding order; the first that blocks
// decides and the rest are not asked.
class CellFiltersPut : private Platform::Di::Keeps<CellFiltersPutNeeds> {
public:
    explicit CellFiltersPut(const CellFiltersPutNeeds& needs) : Keeps(needs) {}

    bool IsBlocked(const ICell& departure, const ICell& destination) const;
};

// Select filters registered at run time, asked in registration order like the put filters.
// The filters are not owned: a filter unregisters itself before it goes.
class CellFiltersSelect {
public:
    void Register(ICellFilterSelect& filter) { _filters.push_back(&filter); }
    // Removes the first registration of the filter; an unknown filter is no error.
    void Unregister(ICellFilterSelect& filter);
    bool IsBlocked(const ICell& cell) const;

private:
    std::vector<ICellFilterSelect*> _filters;
};

// Keeps moves out of one container: cells of it can't be selected and receive no move, while
// stacks may still leave it. Guards container 0 until Register names one.
class ContainerFilterBlocked final : public ICellFilterPut, public ICellFilterSelect {
public:
    using Injection = Platform::Di::Interfaces<ICellFilterPut, ICellFilterSelect>;

    void Register(ContainerId id) { _container = id; }

    bool IsBlocked(const ICell& cell) const override { return cell.Container() == _container; }
    bool IsBlocked(const ICell& /*departure*/, const ICell& destination) const override {
        return destination.Container() == _container;
    }

private:
    ContainerId _container{0};
};

} // namespace Zelk::Storekeeper
