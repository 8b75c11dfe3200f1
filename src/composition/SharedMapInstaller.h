#pragma once

#include "composition/ISubInstaller.h"

namespace Ecs::Maps {

// The project container's world map: the provider of its Map context, the fill at start, the
// locations' stored state and the cleaner of its destroyed entities, in this order.
class SharedMapInstaller final : public Zelk::InstallerGenerator::ISubInstaller {
public:
    static void Install(Platform::Di::Container& container);
    void InstallBindings(Platform::Di::Container& container) override { Install(container); }
};

} // namespace Ecs::Maps
