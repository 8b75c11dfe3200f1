#pragma once

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "persistence/saves/keys/IContainerSettings.h"
#include "platform/di/Injection.h"
#include "world/structures/containers/ContainerBuilders.h"

namespace Blueprints {
class IBlueprintDatabase;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ecs::Structures {

// What VipChestUnlockCellsProcessor keeps.
struct VipChestUnlockCellsProcessorNeeds {
    const Databases::IContainerSettings& _settings;
    const Zelk::Localization::ILocalization& _localization;
    const ::Blueprints::IBlueprintDatabase& _blueprints;
};

// A chest turned VIP, once bought or when its container is made while the upgrade holds: every cell
// its station's settings count, none locked, the VIP stage, the VIP name and the level above the
// VIP upgrade's recipe.
class VipChestUnlockCellsProcessor final : public IVipChestUnlockCells,
                                           private Platform::Di::Keeps<VipChestUnlockCellsProcessorNeeds> {
public:
    static constexpr const char* NameKey = "{0}.Vip.Name";
    static constexpr const char* UpgradeBlueprint = "Station.Chest.UpgradeToVip";

    using Injection = Platform::Di::Interfaces<IVipChestUnlockCells>;
    using Keeps::Keeps;

    // Without the VIP upgrade's recipe the level stays as it is, with an error.
    void OnUpgrade(StructureEntity& structure, StorekeeperEntity& container) override;
};

} // namespace Ecs::Structures
