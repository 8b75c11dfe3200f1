#pragma once

#include "composition/ISubInstaller.h"
#include "platform/di/Container.h"

namespace Zelk::Statistics {

// The statistics services of the project container, in their run order: the listener list, the
// layer factory, the counter layers and the service the game reads and counts through.
class StatisticsInstaller final : public Zelk::InstallerGenerator::ISubInstaller {
public:
    static void Install(Platform::Di::Container& container);
    void InstallBindings(Platform::Di::Container& container) override { Install(container); }
};

} // namespace Zelk::Statistics
