#pragma once

#include "ecs/Contexts.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Storage/StorageFwd.h"
#include "platform/di/Injection.h"

namespace Shared {

// How scene code reaches a project-level context instead of its own scene copy: the provider is
// bound only in the project container and hands out that container's context.
template <typename T>
class AContextProvider {
public:
    explicit AContextProvider(T& context) : _context(context) {}

    T& Context() const { return _context; }
    operator T&() const { return _context; }

private:
    T& _context;
};

class SharedContextProvider : public AContextProvider<SharedContext> {
public:
    using AContextProvider::AContextProvider;
};

class StorageContextProvider : public AContextProvider<StorageContext> {
public:
    explicit StorageContextProvider(::Contexts& contexts) : AContextProvider(contexts.storage()) {}
    // For code that holds the project's context already, such as a test's.
    StorageContextProvider(Platform::Di::ByHand, StorageContext& context) : AContextProvider(context) {}
};

} // namespace Shared
