#pragma once

#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <vector>

namespace Ecs::Upgrade {

// What UpgradeProjectController keeps.
struct UpgradeProjectControllerNeeds {
    const IUpdateVersionProvider& _version;
    std::vector<IUpgradeVersionProcessor*> _upgrade;
};

// Runs every upgrade processor once, in ascending Order, in the first run after an update.
class UpgradeProjectController final : public Platform::Di::IInitializable,
                                       private Platform::Di::Keeps<UpgradeProjectControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    // Equal orders keep binding order, so a run is reproducible.
    explicit UpgradeProjectController(const UpgradeProjectControllerNeeds& needs);

    // A processor that fails is logged with its name and the rest still run: the new version is
    // already recorded, so a skipped upgrade would never be retried.
    void Initialize() override;

    const std::vector<IUpgradeVersionProcessor*>& Processors() const { return _upgrade; }
};

} // namespace Ecs::Upgrade
