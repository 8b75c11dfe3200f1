#pragma once

#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <cstdint>

namespace Ecs {

// Counts the executed frames of the gameplay scene since its systems were made.
class TickerSystem : public Ecs::AExecuteSystem {
public:
    TickerSystem() { Tick() = 0; }
    void Execute() override { ++Tick(); }

    static std::int32_t& Tick() {
        static std::int32_t tick = 0;
        return tick;
    }
};

} // namespace Ecs
