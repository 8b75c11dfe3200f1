#pragma once

#include "ui/framework/properties/Delegate.h"

#include <cstdint>

namespace Dudero {

// An ordered collection with listeners for added or replaced items and for removed ones.
template <typename T>
class IMutableCollectionProperty {
public:
    using Listener = Delegate<void(const T&)>;

    virtual ~IMutableCollectionProperty() = default;

    virtual void Add(T value) = 0;
    virtual void Remove(const T& value) = 0;
    virtual void Clear() = 0;
    virtual const T& Get(std::int32_t index) const = 0;
    virtual void Set(std::int32_t index, T value) = 0;
    virtual std::int32_t Count() const = 0;
    // Either listener may be empty.
    virtual void Subscribe(Listener onAddOrChange, Listener onRemoved) = 0;
    virtual void Unsubscribe(const Listener& onAddOrChange, const Listener& onRemoved) = 0;
    virtual void Dispose() = 0;
};

} // namespace Dudero
