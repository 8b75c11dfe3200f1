#pragma once

#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <vector>

namespace Ecs::Upgrade {

// Runs every upgrade processor once, in ascending Order, in the first run after an update.
class UpgradeProjectController final : public Platform::Di::IInitializable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    // Equal orders keep binding order, so a run is reproducible.
    UpgradeProjectController(const IUpdateVersionProvider& version, std::vector<IUpgradeVersionProcessor*> upgrade);

    // A processor that fails is logged with its name and the rest still run: the new version is
    // already recorded, so a skipped upgrade would never be retried.
    void Initialize() override;

    const std::vector<IUpgradeVersionProcessor*>& Processors() const { return _upgrade; }

private:
    const IUpdateVersionProvider& _version;
    std::vector<IUpgradeVersionProcessor*> _upgrade;
};

} // namespace Ecs::Upgrade
