// The item actions' classes as the installers bind them.

#include "items/use/ItemDestructionProvider.h"
#include "items/use/ItemUseFacade.h"
#include "items/use/backpack/BackpackDamage.h"
#include "items/use/repair/DismantleProcessor.h"
#include "items/use/repair/RepairProcessor.h"
#include "items/use/upgrade/UpgradeItemHelper.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Puts the classes of the item actions into the composition registry, each under a string name
// through which it can be bound. The strings match the unqualified class names but are separate
// literals, so renaming a class leaves its key as it was. Classes from three namespaces
// (storekeeper, upgrade UI and analytics) share this one set of keys, so a new entry needs a name
// that none of the others uses.
void RegisterItemUse(Composition::Registry& registry) {
    registry.Add<Ecs::Storekeeper::ItemUseFacade>("ItemUseFacade");
    registry.Add<Ecs::Storekeeper::ItemDestructionProvider>("ItemDestructionProvider");
    registry.Add<Ecs::Storekeeper::RepairProcessor>("RepairProcessor");
    registry.Add<Ecs::Storekeeper::DismantleProcessor>("DismantleProcessor");
    registry.Add<Ecs::Storekeeper::ItemDismantleProvider>("ItemDismantleProvider");
    registry.Add<Ui::UpgradeItems::UpgradeItemHelper>("UpgradeItemHelper");
    registry.Add<Ecs::Analytics::BackpackAnalytics>("BackpackAnalytics");
    registry.Add<Ecs::Storekeeper::BackpackDamageProcessor>("BackpackDamageProcessor");
    registry.Add<Ecs::Storekeeper::BackpackDamageDeathProcessor>("BackpackDamageDeathProcessor");
    registry.Add<Ecs::Storekeeper::RemoveBrokenBackpackProcessor>("RemoveBrokenBackpackProcessor");
    registry.Add<Ecs::Storekeeper::RemoveBrokenEmptyBackpackSystem>("RemoveBrokenEmptyBackpackSystem");
}

} // namespace Registries
