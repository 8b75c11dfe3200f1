#pragma once

#include "platform/di/InjectContext.h"
#include "platform/di/TypeName.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Platform::Di {

enum class ELifetime : std::uint8_t {
    Single,    // one instance per binding, answering every contract of the binding
    Transient, // a new instance for every consumer
    Instance,  // an existing object the container does not own
};

std::string_view ToString(ELifetime lifetime);

namespace Detail {

using CastFn = void* (*)(void*);
using DestroyFn = void (*)(void*);

template <typename TConcrete, typename TContract>
void* CastTo(void* object) {
    return static_cast<TContract*>(static_cast<TConcrete*>(object));
}

template <typename T>
void Destroy(void* object) {
    delete static_cast<T*>(object);
}

// For objects the container hands out but does not own.
inline void Keep(void*) {}

struct ContractSpec {
    TypeKey type = nullptr;
    CastFn cast = nullptr;
};

// One binding statement. The contracts it answers are registered with the container; the object
// (or objects, when transient) it created are kept here for the kernel's dispose pass.
struct Binding {
    using CreateFn = std::function<void*(Container& owner, const InjectContext& request)>;

    std::size_t index = 0;
    Container* owner = nullptr;
    TypeKey concrete = nullptr;
    ELifetime lifetime = ELifetime::Single;
    bool nonLazy = false;
    bool creating = false;
    bool hasExtras = false;
    CreateFn create; // builds a new object that the owner then holds; empty for instances
    DestroyFn destroy = nullptr;
    std::function<bool(const InjectContext&)> condition;
    std::function<void(const InjectContext&, void*)> onInstantiated;
    void* instance = nullptr;             // the single or existing instance
    std::vector<void*> transients;        // instances of a transient binding, in creation order
    ContractSpec self;                    // the class's own type
    std::vector<ContractSpec> interfaces; // declared interfaces (and a factory's base)
    bool underSelf = true;
    bool underInterfaces = true;
    std::vector<TypeKey> contracts; // what it is registered under now, for the dump
};

struct ContractEntry {
    Binding* binding;
    CastFn cast;
};

} // namespace Detail
} // namespace Platform::Di
