#pragma once

// A step of an interface path judged on its own: whether it still applies and how far it got.
// Nothing binds or calls it yet; its one implementation refuses both questions.

#include "progression/tutorial/keys/EPathProcessResult.h"

#include <string>

namespace Ecs::Duderos {

class IPathProcessor {
public:
    virtual ~IPathProcessor() = default;
    virtual bool IsActual(const std::string& path) = 0;
    virtual EPathProcessResult Process(const std::string& path) = 0;
};

class DefaultPathProcessor final : public IPathProcessor {
public:
    // Both fail: no path step is judged this way.
    bool IsActual(const std::string& path) override;
    EPathProcessResult Process(const std::string& path) override;
};

} // namespace Ecs::Duderos
