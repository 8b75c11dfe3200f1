#pragma once

#include "platform/engine/Environment.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Support::Engine {

// An environment of the test's own, in place of the process's while it lives.
class FakeEnvironment final : public Platform::Engine::IEnvironment {
public:
    std::map<std::string, std::string, std::less<>> variables;

    std::optional<std::string> Variable(std::string_view name) const override {
        const auto it = variables.find(name);
        if (it == variables.end()) return std::nullopt;
        return it->second;
    }

private:
    Platform::Engine::ScopedEnvironment _override{*this};
};

} // namespace Support::Engine
