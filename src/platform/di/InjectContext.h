#pragma once

#include "platform/di/TypeName.h"

namespace Platform::Di {

class Container;

// What a resolution is for: conditions and instantiation hooks read it, error messages walk it.
struct InjectContext {
    Container& container;                  // the container the request was made to
    TypeKey contract = nullptr;            // the type asked for
    TypeKey consumer = nullptr;            // the class being built, null for a direct request
    const InjectContext* parent = nullptr; // the request that led to this one
};

} // namespace Platform::Di
