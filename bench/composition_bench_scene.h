#pragma once

// The gameplay-sized scene of di_bench_scene.h, registered by name in a class catalog, so its 2,500
// bindings can be made by walking rows (as the generated installers do) beside the typed path.
// The registrations are spread over several files, as the bindings are.

#include "di_bench_scene.h"

#include "composition/catalog/Registration.h"

#include <string>
#include <utility>

namespace DiBench {

inline std::string SystemName(int n) { return "System" + std::to_string(n); }
inline std::string ServiceName(int n) { return "Service" + std::to_string(n); }

// The binder of a bench class as the row walk uses it: built by the container under its type and
// interfaces, with no row options (the rows here give none). A full binder instantiates every way
// of binding a class and each option, which would make these files compile for minutes.
template <typename T>
void BindPlain(Di::Container& container, const Composition::ClassBinder&, const Composition::BindOptions&) {
    container.Bind<T>();
}

template <typename T>
Composition::ClassBinder& AddBindable(Composition::Registry& registry, std::string name) {
    Composition::ClassBinder binder;
    binder.name = std::move(name);
    binder.type = Platform::Di::TypeOf<T>();
    binder.bind = &BindPlain<T>;
    return registry.Add(std::move(binder));
}

template <int Offset, int... I>
void RegisterSystems(Composition::Registry& registry, std::integer_sequence<int, I...>) {
    (AddBindable<BenchSystem<Offset + I>>(registry, SystemName(Offset + I)), ...);
}

template <int Offset, int... I>
void RegisterServices(Composition::Registry& registry, std::integer_sequence<int, I...>) {
    (AddBindable<BenchService<Offset + I>>(registry, ServiceName(Offset + I)), ...);
}

// Systems 0-399, 400-799, 800-1199, 1200-1599 and 1600-1999 with services 0-499.
void RegisterPart0(Composition::Registry& registry);
void RegisterPart1(Composition::Registry& registry);
void RegisterPart2(Composition::Registry& registry);
void RegisterPart3(Composition::Registry& registry);
void RegisterPart4(Composition::Registry& registry);

} // namespace DiBench
