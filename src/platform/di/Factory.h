#pragma once

#include "platform/di/Container.h"
#include "platform/di/Injection.h"

#include <memory>

namespace Platform::Di {

// What a factory keeps.
struct FactoryNeeds {
    Container& _container;
};

// Makes a new product through its container for every call; the creation parameters are matched
// by type to the product's constructor, the rest of its collaborators are resolved. The caller owns
// the product. Derive from it to give a factory its own name.
template <typename TProduct, typename... TParams>
class Factory : private Keeps<FactoryNeeds> {
    static_assert(sizeof...(TParams) <= 2, "a factory takes at most two creation parameters");

public:
    using FactoryBase = Factory;

    using Keeps::Keeps;
    virtual ~Factory() = default;

    std::unique_ptr<TProduct> Create(TParams... params) { return _container.Instantiate<TProduct>(params...); }

protected:
    // A named factory that makes its product its own way makes it through the same container.
    Container& ProductContainer() const { return _container; }
};

} // namespace Platform::Di
