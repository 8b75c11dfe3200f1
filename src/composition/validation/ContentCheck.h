#pragma once

#include <filesystem>
#include <string>

namespace Ecs::Bootstrap::Validation {

// The start's content check over the gameplay scenes' verbs: each problem is logged as an error, so
// a checked run fails on it, and the step to print is returned ("content check passed", or
// "content check: N problems" when all are text keys the tables lack). Any other problem (a verb or
// creature a script names, a reference the load let through) refuses the start: throws
// Platform::DataException naming the first with its whole path, row and field.
std::string CheckContentAtStart(const std::filesystem::path& content, const std::filesystem::path& resources);

} // namespace Ecs::Bootstrap::Validation
