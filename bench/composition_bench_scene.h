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

template <int Offset, int... I>
void RegisterSystems(Composition::Registry& registry, std::integer_sequence<int, I...>) {
    (registry.Add<BenchSystem<Offset + I>>(SystemName(Offset + I)), ...);
}

template <int Offset, int... I>
void RegisterServices(Composition::Registry& registry, std::integer_sequence<int, I...>) {
    (registry.Add<BenchService<Offset + I>>(ServiceName(Offset + I)), ...);
}

// Systems 0-999, systems 1000-1999, services 0-499.
void RegisterPart0(Composition::Registry& registry);
void RegisterPart1(Composition::Registry& registry);
void RegisterPart2(Composition::Registry& registry);

} // namespace DiBench
