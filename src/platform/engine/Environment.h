#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine {

// The process environment as the game reads it: a variable's value, or nothing when it is unset.
class IEnvironment {
public:
    virtual ~IEnvironment() = default;
    virtual std::optional<std::string> Variable(std::string_view name) const = 0;
};

// The real environment of the process.
class SystemEnvironment final : public IEnvironment {
public:
    std::optional<std::string> Variable(std::string_view name) const override;
};

// The environment game code reads: the process's own unless a test has put another in its place.
const IEnvironment& Environment();

// Puts an environment in place of the current one until destroyed, then restores the one before.
// The environment must outlive the override.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const IEnvironment& environment);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const IEnvironment* _previous;
};

} // namespace Platform::Engine
