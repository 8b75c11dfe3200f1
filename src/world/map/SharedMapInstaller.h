#pragma once

#include "platform/di/Installer.h"

namespace Ecs::Maps {

// The project container's world map: the provider of its Map context, the fill at start, the
// locations' stored state and the cleaner of its destroyed entities, in this order.
class SharedMapInstaller final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

} // namespace Ecs::Maps
