/*
 * Gives execution priorities their printed names through a linear search of a small table, for use
 * in the bindings report.
 */
#include "composition/InstallerEnums.h"

#include <array>
#include <utility>

namespace Zelk::InstallerGenerator {

namespace {

// The array size is explicit, so a new priority needs both a larger count and a new pair.
constexpr std::array<std::pair<ExecutionPriority, std::string_view>, 6> PriorityNames{{
    {ExecutionPriority::Urgent, "Urgent"},
    {ExecutionPriority::High, "High"},
    {ExecutionPriority::Normal, "Normal"},
    {ExecutionPriority::Low, "Low"},
    {ExecutionPriority::None, "None"},
    {ExecutionPriority::VeryLow, "VeryLow"},
}};

} // namespace

std::string_view ToString(ExecutionPriority priority) {
    for (const auto& [value, name] : PriorityNames) {
        if (value == priority) return name;
    }
    return "Unknown";
}

} // namespace Zelk::InstallerGenerator
