#pragma once

// Running a system by hand, as a frame runs it.

#include "platform/ecs/Systems.h"

namespace StructuresTest {

// One run of a system, as the frame runs it.
inline void RunOnce(Platform::Ecs::IExecuteSystem& system) { system.Execute(); }

// One run of a reactive system, as the frame runs it.
inline void React(Platform::Ecs::IReactiveSystem& system) { system.Execute(); }

} // namespace StructuresTest
