/*
 * Holds one process-wide pointer to the current environment, which Environment reads and
 * ScopedEnvironment swaps and restores; nested overrides must therefore end in reverse order.
 */
#include "platform/engine/Environment.h"

#include <cstdlib>

namespace Platform::Engine {

namespace {

const IEnvironment*& Current() {
    static const SystemEnvironment system;
    static const IEnvironment* current = &system;
    return current;
}

} // namespace

std::optional<std::string> SystemEnvironment::Variable(std::string_view name) const {
    const char* value = std::getenv(std::string(name).c_str());
    // Unset only: a variable set to nothing comes back as an empty string.
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

const IEnvironment& Environment() { return *Current(); }

ScopedEnvironment::ScopedEnvironment(const IEnvironment& environment) : _previous(Current()) {
    Current() = &environment;
}

ScopedEnvironment::~ScopedEnvironment() { Current() = _previous; }

} // namespace Platform::Engine
