#pragma once

namespace Ecs::Analytics {

// Starts the marketing-attribution SDK, once the player's consent has been applied.
class IAttributionInitializer {
public:
    virtual ~IAttributionInitializer() = default;
    virtual void Initialize() = 0;
};

} // namespace Ecs::Analytics
