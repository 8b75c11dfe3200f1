#pragma once

#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <cstdint>

namespace Ecs {

// Counts the executed frames of the gameplay scene since its systems were made.
class TickerSystem : public Platform::Ecs::IExecuteSystem {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IExecuteSystem>;

    TickerSystem() { Tick() = 0; }
    void Execute() override { ++Tick(); }

    static std::int32_t& Tick() {
        static std::int32_t tick = 0;
        return tick;
    }
};

} // namespace Ecs
