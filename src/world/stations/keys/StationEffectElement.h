#pragma once

#include "platform/engine/SceneObject.h"

#include <cstdint>

namespace Stations {

// A scene object that shows the station at work, between two station levels (both included).
struct StationEffectElement {
    bool IsCraft{}; // shown while the queue holds an order; otherwise while it is empty
    std::int32_t MinLevel{};
    std::int32_t MaxLevel{};
    ::Platform::Engine::Ref<::Platform::Engine::SceneObject> Element{};
};

} // namespace Stations
