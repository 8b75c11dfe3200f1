#pragma once

#include <cstdint>
#include <string_view>

namespace Zelk::InstallerGenerator {

// The priority groups of an installer, run in this order. None is the default group, a group
// like the others.
enum class ExecutionPriority : std::int32_t { Urgent = 0, High = 1, Normal = 2, Low = 3, None = 4, VeryLow = 5 };

enum class AdditionalParams : std::int32_t {
    None = 0,
    NonLazy = 1,
    OnlyInterfaces = 2,
    AsTransient = 3,
    NoFactory = 4
};

enum class AdditionalPrefabParams : std::int32_t {
    None = 0,
    Array = 1,
    FromComponentInNewPrefab = 2,
    FromComponentInNewPrefabOnUi = 3,
    FromComponentInNewPrefabAsTransient = 4,
    Message = 5,
    DefaultCanvas = 6,
    FromComponentInNewPrefabAsTransientOnInstantiated = 7,
};

enum class ExecutionType : std::int32_t { Common = 0, Client = 1, Server = 2 };

std::string_view ToString(ExecutionPriority priority);

} // namespace Zelk::InstallerGenerator
