#pragma once

#include "platform/di/Container.h"

#include <memory>

namespace Platform::Di {

// Makes a new product through its container for every call; the creation parameters are matched
// by type to the product's constructor, the rest of its collaborators are resolved. The caller owns
// the product. Derive from it to give a factory its own name.
template <typename TProduct, typename... TParams>
class Factory {
    static_assert(sizeof...(TParams) <= 2, "a factory takes at most two creation parameters");

public:
    using FactoryBase = Factory;

    explicit Factory(Container& container) : _container(container) {}
    virtual ~Factory() = default;

    std::unique_ptr<TProduct> Create(TParams... params) { return _container.Instantiate<TProduct>(params...); }

private:
    Container& _container;
};

} // namespace Platform::Di
