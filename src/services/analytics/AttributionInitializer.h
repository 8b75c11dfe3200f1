#pragma once

#include "platform/di/Injection.h"

#include <cstdint>

namespace Ecs::Analytics {

// Starts the marketing-attribution SDK, once the player's consent has been applied.
class IAttributionInitializer {
public:
    virtual ~IAttributionInitializer() = default;
    virtual void Initialize() = 0;
};

// Least form: the attribution SDK's start-up is not written yet, so a start is only counted.
class AttributionInitializer final : public IAttributionInitializer {
public:
    using Injection = Platform::Di::Interfaces<IAttributionInitializer>;

    void Initialize() override { ++_initializeCount; }

    std::int32_t InitializeCount() const { return _initializeCount; }

private:
    std::int32_t _initializeCount = 0;
};

} // namespace Ecs::Analytics
