#pragma once

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "items/entities/consumables/IItemUseProvider.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Storekeeper {
class RepairProcessor;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Repair {

class RepairPanelPresenter;

// What RepairKitUseProvider keeps.
struct RepairKitUseProviderNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
    Ecs::Storekeeper::RepairProcessor& _repair;
};

// Using a repair kit opens the repair window with that kit and the first item waiting for repair.
class RepairKitUseProvider final : public Ecs::Storekeeper::IItemUseProvider,
                                   private Platform::Di::Keeps<RepairKitUseProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Storekeeper::IItemUseProvider>;
    using Keeps::Keeps;

    // A Modification item whose parameters repair durability.
    bool IsUsable(const ItemsEntity& item) override;
    // The inventory offers the use only while something waits for repair; with nothing waiting the
    // window opens without a target, which draws nothing new.
    void OnUse(InstanceId character, ItemsEntity& item) override;
};

// What RefreshRepairOnChangeSystem keeps.
struct RefreshRepairOnChangeSystemNeeds {
    RepairPanelPresenter& _presenter;
};

// When the player's carried items change, republishes the repair window's kit once, so an open
// window redraws the kit and how many are held.
class RefreshRepairOnChangeSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                          private Platform::Di::Keeps<RefreshRepairOnChangeSystemNeeds> {
public:
    RefreshRepairOnChangeSystem(const RefreshRepairOnChangeSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    // Pockets, Compound or Backpack.
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

} // namespace Ui::Repair
